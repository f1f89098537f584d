/*
 * Shows the desktops in a list, with the short cuts and tool bars of the chosen one in two tables,
 * and collects changes until they are saved. ActivatePage fills the list once; choosing a desktop
 * runs ShowDesktop, which reads its data into m_editedShortCuts and m_editedToolbars the first
 * time and shows those maps from then on. Cell and combo box edits change only the maps, while
 * added and deleted desktops exist only as list rows. SavePage compares all this with the names
 * loaded at first and with the stored data, and writes the differences through TDesktopPanel.
 */
#include "DesktopSettingsPage.h"

#include "DesktopPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace qor {

namespace {

// Returns the widget it was given, so that a member can be created and named within the
// initializer list.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TfrmDesktopSettings::TfrmDesktopSettings(TRegItem* settingsRoot, QStringList actionNames, QWidget* parent)
    : QWidget(parent), m_settingsRoot(settingsRoot), m_list(Named(new QListWidget(this), "lstDesktops")),
      m_name(Named(new QLineEdit(this), "edtDesktopName")),
      m_add(Named(new QPushButton(QStringLiteral("&Add"), this), "btnAddDesktop")),
      m_delete(Named(new QPushButton(QStringLiteral("&Delete"), this), "btnDeleteDesktop")),
      m_shortCuts(Named(new QTableWidget(0, 2, this), "grdShortCuts")), m_actionNames(std::move(actionNames)),
      m_toolbars(Named(new QTableWidget(0, 3, this), "grdToolbars")), m_toolbarName(Named(new QLineEdit(this), "edtToolbarName")),
      m_addToolbar(Named(new QPushButton(QStringLiteral("Add &tool bar"), this), "btnAddToolbar")),
      m_removeToolbar(Named(new QPushButton(QStringLiteral("&Remove tool bar"), this), "btnRemoveToolbar"))
{
    setObjectName(QStringLiteral("frmDesktopSettings"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Desktop used at login:"), this), 0, 0, 1, 2);
    grid->addWidget(m_list, 1, 0, 1, 2);
    grid->addWidget(m_delete, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("New desktop, a copy of the chosen one:"), this), 3, 0, 1, 2);
    grid->addWidget(m_name, 4, 0);
    grid->addWidget(m_add, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Short cuts of the chosen desktop:"), this), 5, 0, 1, 2);
    grid->addWidget(m_shortCuts, 6, 0, 1, 2);
    m_shortCuts->setHorizontalHeaderLabels({QStringLiteral("Action"), QStringLiteral("Short cut")});
    m_shortCuts->horizontalHeader()->setStretchLastSection(true);
    m_shortCuts->verticalHeader()->hide();
    // Also fires while ShowShortCuts fills the table; TakeShortCut tells the two apart by
    // m_shownDesktop.
    connect(m_shortCuts, &QTableWidget::itemChanged, this, &TfrmDesktopSettings::TakeShortCut);
    grid->addWidget(new QLabel(QStringLiteral("Tool bars of the chosen desktop (entries separated by \";\"):"), this), 7, 0, 1,
                    2);
    grid->addWidget(m_toolbars, 8, 0, 1, 2);
    m_toolbars->setHorizontalHeaderLabels({QStringLiteral("Tool bar"), QStringLiteral("Shown with"), QStringLiteral("Entries")});
    m_toolbars->horizontalHeader()->setStretchLastSection(true);
    m_toolbars->verticalHeader()->hide();
    connect(m_toolbars, &QTableWidget::itemChanged, this, &TfrmDesktopSettings::TakeToolbarEntries);
    grid->addWidget(m_removeToolbar, 9, 1);
    grid->addWidget(new QLabel(QStringLiteral("New tool bar of the chosen desktop:"), this), 10, 0, 1, 2);
    grid->addWidget(m_toolbarName, 11, 0);
    grid->addWidget(m_addToolbar, 11, 1);
    connect(m_toolbarName, &QLineEdit::textChanged, this, &TfrmDesktopSettings::UpdateToolbarButtons);
    connect(m_toolbars, &QTableWidget::currentCellChanged, this, &TfrmDesktopSettings::UpdateToolbarButtons);
    connect(m_addToolbar, &QPushButton::clicked, this, &TfrmDesktopSettings::AddToolbar);
    connect(m_removeToolbar, &QPushButton::clicked, this, &TfrmDesktopSettings::RemoveToolbar);
    connect(m_list, &QListWidget::currentTextChanged, this, &TfrmDesktopSettings::ShowDesktop);
    connect(m_name, &QLineEdit::textChanged, this, &TfrmDesktopSettings::UpdateButtons);
    connect(m_list, &QListWidget::currentRowChanged, this, &TfrmDesktopSettings::UpdateButtons);
    connect(m_add, &QPushButton::clicked, this, &TfrmDesktopSettings::AddListed);
    connect(m_delete, &QPushButton::clicked, this, &TfrmDesktopSettings::DeleteListed);
}

void TfrmDesktopSettings::ActivatePage()
{
    // Coming back to the page must not load again, as that would list the names twice.
    if (m_loaded)
        return;
    m_loaded = true;
    const TDesktopPanel panel(m_settingsRoot);
    m_loadedNames = panel.DesktopNames();
    m_loadedActive = panel.ActiveDesktop();
    m_list->addItems(m_loadedNames);
    // The row exists, because the active desktop is one of the loaded names. Selecting it triggers
    // ShowDesktop, which needs m_loadedNames to be set by now.
    m_list->setCurrentRow(int(m_loadedNames.indexOf(m_loadedActive)));
    UpdateButtons();
}

// Only desktops there were before the dialog can be edited; new ones are copies of the active one.
void TfrmDesktopSettings::ShowDesktop(const QString& desktop)
{
    ShowShortCuts(desktop);
    ShowToolbars(desktop);
    // Runs last because the buttons depend on the map entry that ShowToolbars creates and on the
    // table's current row.
    UpdateToolbarButtons();
}

// Empty when no row is current.
QString TfrmDesktopSettings::ChosenDesktop() const
{
    return m_list->currentItem() ? m_list->currentItem()->text() : QString();
}

// A new tool bar needs a name the chosen desktop has not got yet; one can be removed when chosen.
void TfrmDesktopSettings::UpdateToolbarButtons()
{
    // Looked up without inserting: a missing entry means that the desktop is new and cannot be
    // edited, which disables both buttons.
    const auto edited = m_editedToolbars.constFind(ChosenDesktop());
    const QString name = m_toolbarName->text().trimmed();
    const bool taken = edited != m_editedToolbars.cend() &&
                       std::any_of(edited->cbegin(), edited->cend(), [&name](const TToolbarLayout& toolbar) {
                           // Case is ignored, so "TBMAIN" is taken when "tbMain" exists.
                           return toolbar.Name.compare(name, Qt::CaseInsensitive) == 0;
                       });
    m_addToolbar->setEnabled(edited != m_editedToolbars.cend() && !name.isEmpty() && !taken);
    m_removeToolbar->setEnabled(edited != m_editedToolbars.cend() && m_toolbars->currentRow() >= 0);
}

// The new tool bar has no entries yet and shows with "My work" until its context is changed.
void TfrmDesktopSettings::AddToolbar()
{
    // The enabled state carries the checks made in UpdateToolbarButtons, so the name is known to
    // be filled and free here.
    if (!m_addToolbar->isEnabled())
        return;
    const QString desktop = ChosenDesktop();
    m_editedToolbars[desktop].append(TToolbarLayout{m_toolbarName->text().trimmed(), 0, {}});
    m_toolbarName->clear();
    ShowToolbars(desktop);
    // Puts the cursor on the entries cell of the new tool bar, which is the last row because it
    // was appended.
    m_toolbars->setCurrentCell(m_toolbars->rowCount() - 1, 2);
    UpdateToolbarButtons();
}

void TfrmDesktopSettings::RemoveToolbar()
{
    if (!m_removeToolbar->isEnabled())
        return;
    const QString desktop = ChosenDesktop();
    // Table rows and list positions match, since ShowToolbars makes row n from element n.
    m_editedToolbars[desktop].removeAt(m_toolbars->currentRow());
    // The rebuild is required, because each combo box remembers its row. After removing the first
    // of three tool bars, the last box would still write to position 2 of a list that now ends at
    // 1.
    ShowToolbars(desktop);
    UpdateToolbarButtons();
}

// Each tool bar with the context it shows in and its entries.
void TfrmDesktopSettings::ShowToolbars(const QString& desktop)
{
    // Filling the cells would otherwise emit itemChanged and send each text through
    // TakeToolbarEntries.
    const QSignalBlocker quiet(m_toolbars);
    m_toolbars->setRowCount(0);
    if (!m_loadedNames.contains(desktop))
        return;
    // Read from the settings only the first time, so edits survive switching to another desktop
    // and back.
    if (!m_editedToolbars.contains(desktop))
        m_editedToolbars.insert(desktop, TDesktopPanel(m_settingsRoot).ToolbarsOf(desktop));
    const QList<TToolbarLayout>& toolbars = m_editedToolbars[desktop];
    for (int row = 0; row < toolbars.size(); ++row) {
        m_toolbars->insertRow(row);
        auto* name = new QTableWidgetItem(toolbars[row].Name);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_toolbars->setItem(row, 0, name);
        auto* context = new QComboBox(m_toolbars);
        // The position in this list is the Tag itself: 0 for "My work", 1 for "Casebook", 2 for
        // "Always". Reordering the texts would change what is stored.
        context->addItems({QStringLiteral("My work"), QStringLiteral("Casebook"), QStringLiteral("Always")});
        context->setCurrentIndex(toolbars[row].Tag);
        // Connected after the index is set, so that showing a Tag does not count as an edit.
        connect(context, &QComboBox::currentIndexChanged, this,
                [this, desktop, row](int tag) { m_editedToolbars[desktop][row].Tag = tag; });
        m_toolbars->setCellWidget(row, 1, context);
        m_toolbars->setItem(row, 2, new QTableWidgetItem(toolbars[row].Entries.join(u';')));
    }
}

void TfrmDesktopSettings::TakeToolbarEntries(QTableWidgetItem* cell)
{
    const QString desktop = ChosenDesktop();
    if (cell->column() != 2 || !m_editedToolbars.contains(desktop))
        return;
    QStringList entries;
    // Blank parts are dropped and the others trimmed: "act02Print; ;act00Help;" gives the two
    // entries act02Print and act00Help.
    for (const QString& entry : cell->text().split(u';', Qt::SkipEmptyParts)) {
        if (!entry.trimmed().isEmpty())
            entries.append(entry.trimmed());
    }
    m_editedToolbars[desktop][cell->row()].Entries = entries;
}

// The actions named and those the desktop has short cuts for, each with its key text.
void TfrmDesktopSettings::ShowShortCuts(const QString& desktop)
{
    // Empty while the table is being filled, which makes TakeShortCut ignore the signals this
    // causes. It is set again only after the last row, and stays empty for a desktop that cannot
    // be edited.
    m_shownDesktop = QString();
    m_shortCuts->setRowCount(0);
    if (!m_loadedNames.contains(desktop))
        return;
    if (!m_editedShortCuts.contains(desktop))
        m_editedShortCuts.insert(desktop, TDesktopPanel(m_settingsRoot).ShortCutsOf(desktop));
    const QMap<QString, QString>& keys = m_editedShortCuts[desktop];
    // The given actions come first in their order, followed by those known only from the desktop's
    // short cuts, so that no stored short cut is hidden.
    QStringList actions = m_actionNames;
    for (const QString& action : keys.keys()) {
        if (!actions.contains(action))
            actions.append(action);
    }
    for (const QString& action : std::as_const(actions)) {
        const int row = m_shortCuts->rowCount();
        m_shortCuts->insertRow(row);
        auto* name = new QTableWidgetItem(action);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_shortCuts->setItem(row, 0, name);
        m_shortCuts->setItem(row, 1, new QTableWidgetItem(keys.value(action)));
    }
    m_shownDesktop = desktop;
}

// A key text that names no keys is refused and the cell shows the former one again.
void TfrmDesktopSettings::TakeShortCut(QTableWidgetItem* cell)
{
    if (m_shownDesktop.isEmpty() || cell->column() != 1)
        return;
    const QString action = m_shortCuts->item(cell->row(), 0)->text();
    QMap<QString, QString>& keys = m_editedShortCuts[m_shownDesktop];
    const QString text = cell->text().trimmed();
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // An empty text is allowed and is kept as an empty value, which SetShortCuts leaves out, so
    // the short cut is dropped on saving.
    if (!text.isEmpty() && (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)) {
        // Without the blocker, restoring the text would call this method again.
        const QSignalBlocker quiet(m_shortCuts);
        cell->setText(keys.value(action));
        return;
    }
    // Stored in normal form, so "ctrl+p" is kept as "Ctrl+P".
    keys.insert(action, sequence.toString(QKeySequence::PortableText));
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
    // The comparison is exact, like the one in AddDesktop, and takes in names added but not yet
    // saved.
    m_add->setEnabled(!name.isEmpty() && !ListedNames().contains(name));
    // At least one desktop has to remain, which DeleteDesktop demands as well.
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
    // takeItem hands the item over to the caller, who has to delete it. The desktop's edits stay
    // in the maps, but SavePage skips names that are no longer listed.
    if (m_delete->isEnabled())
        delete m_list->takeItem(m_list->currentRow());
    UpdateButtons();
}

// New desktops copy the one active before the dialog; then the chosen one becomes active.
void TfrmDesktopSettings::SavePage()
{
    // A page that was never opened has an empty list and must not write anything.
    if (!m_loaded)
        return;
    const QStringList listed = ListedNames();
    const QString chosen = m_list->currentItem() ? m_list->currentItem()->text() : m_loadedActive;
    TDesktopPanel panel(m_settingsRoot);
    // Adding comes first for two reasons: AddDesktop copies the desktop still stored as active,
    // and DeleteDesktop refuses the last one. If "A" is replaced by "B", both exist for a moment
    // and "A" can go.
    for (const QString& name : listed) {
        if (!m_loadedNames.contains(name))
            m_modified |= panel.AddDesktop(name);
    }
    for (const QString& name : std::as_const(m_loadedNames)) {
        if (!listed.contains(name))
            m_modified |= panel.DeleteDesktop(name);
    }
    // Follows the additions, because SetActiveDesktop accepts only names that exist by then.
    if (chosen != m_loadedActive)
        m_modified |= panel.SetActiveDesktop(chosen);
    // Only real differences are written. Merely looking at the standard desktop therefore neither
    // stores it nor marks the page as modified.
    for (auto edited = m_editedShortCuts.cbegin(); edited != m_editedShortCuts.cend(); ++edited) {
        if (listed.contains(edited.key()) && edited.value() != panel.ShortCutsOf(edited.key()))
            m_modified |= panel.SetShortCuts(edited.key(), edited.value());
    }
    // Tool bars are compared by name, Tag and entries, including their order, so moving an entry
    // counts as a change.
    for (auto edited = m_editedToolbars.cbegin(); edited != m_editedToolbars.cend(); ++edited) {
        if (listed.contains(edited.key()) && edited.value() != panel.ToolbarsOf(edited.key()))
            m_modified |= panel.SetToolbars(edited.key(), edited.value());
    }
}

} // namespace qor
