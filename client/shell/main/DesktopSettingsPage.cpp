#include "DesktopSettingsPage.h"

#include "DesktopPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace qor {

namespace {

template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TfrmDesktopSettings::TfrmDesktopSettings(TRegItem* settingsRoot, QWidget* parent)
    : QWidget(parent),
      m_settingsRoot(settingsRoot),
      m_list(Named(new QListWidget(this), "lstDesktops")),
      m_name(Named(new QLineEdit(this), "edtDesktopName")),
      m_add(Named(new QPushButton(QStringLiteral("&Add"), this), "btnAddDesktop")),
      m_delete(Named(new QPushButton(QStringLiteral("&Delete"), this), "btnDeleteDesktop"))
{
    setObjectName(QStringLiteral("frmDesktopSettings"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Desktop used at login:"), this), 0, 0, 1, 2);
    grid->addWidget(m_list, 1, 0, 1, 2);
    grid->addWidget(m_delete, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("New desktop, a copy of the chosen one:"), this), 3, 0, 1, 2);
    grid->addWidget(m_name, 4, 0);
    grid->addWidget(m_add, 4, 1);
    connect(m_name, &QLineEdit::textChanged, this, &TfrmDesktopSettings::UpdateButtons);
    connect(m_list, &QListWidget::currentRowChanged, this, &TfrmDesktopSettings::UpdateButtons);
    connect(m_add, &QPushButton::clicked, this, &TfrmDesktopSettings::AddListed);
    connect(m_delete, &QPushButton::clicked, this, &TfrmDesktopSettings::DeleteListed);
}

void TfrmDesktopSettings::ActivatePage()
{
    if (m_loaded)
        return;
    m_loaded = true;
    const TDesktopPanel panel(m_settingsRoot);
    m_loadedNames = panel.DesktopNames();
    m_loadedActive = panel.ActiveDesktop();
    m_list->addItems(m_loadedNames);
    m_list->setCurrentRow(int(m_loadedNames.indexOf(m_loadedActive)));
    UpdateButtons();
}

QStringList TfrmDesktopSettings::ListedNames() const
{
    QStringList names;
    for (int row = 0; row < m_list->count(); ++row)
        names.append(m_list->item(row)->text());
    return names;
}

void TfrmDesktopSettings::UpdateButtons()
{
    const QString name = m_name->text().trimmed();
    m_add->setEnabled(!name.isEmpty() && !ListedNames().contains(name));
    m_delete->setEnabled(m_list->count() > 1 && m_list->currentRow() >= 0);
}

void TfrmDesktopSettings::AddListed()
{
    if (!m_add->isEnabled())
        return;
    m_list->addItem(m_name->text().trimmed());
    m_name->clear();
    UpdateButtons();
}

void TfrmDesktopSettings::DeleteListed()
{
    if (m_delete->isEnabled())
        delete m_list->takeItem(m_list->currentRow());
    UpdateButtons();
}

// New desktops copy the one active before the dialog; then the chosen one becomes active.
void TfrmDesktopSettings::SavePage()
{
    if (!m_loaded)
        return;
    const QStringList listed = ListedNames();
    const QString chosen = m_list->currentItem() ? m_list->currentItem()->text() : m_loadedActive;
    TDesktopPanel panel(m_settingsRoot);
    for (const QString& name : listed) {
        if (!m_loadedNames.contains(name))
            m_modified |= panel.AddDesktop(name);
    }
    for (const QString& name : std::as_const(m_loadedNames)) {
        if (!listed.contains(name))
            m_modified |= panel.DeleteDesktop(name);
    }
    if (chosen != m_loadedActive)
        m_modified |= panel.SetActiveDesktop(chosen);
}

} // namespace qor
