/*
 * Lets the user pick one of several product texts from a list and hands the chosen row back to the
 * caller. ChooseFassText turns each text into a line through FassItemText and keeps the order, so
 * a row number is also an index into the caller's list. ChooseFassItem runs the dialog modally and
 * reads the selection after it has closed. The dialog result plays no part: the selection alone
 * carries the answer.
 */
#include "FormFassItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TZVFormFassItem::TZVFormFassItem(const QStringList& items, int helpContext, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormFassItem")), m_list(new QListWidget(this))
{
    setWindowTitle(tr("FASS description items"));
    SetHelpContext(helpContext);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->addItems(items);
    // An empty list has no row 0 to preselect; SelectedIndex then gives -1.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);

    auto* select = new QPushButton(tr("Select"), this);
    select->setObjectName(QStringLiteral("Button1"));
    // As the default button it also answers the Enter key, so the preselected line can be taken at
    // once.
    select->setDefault(true);
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(select, &QPushButton::clicked, this, &TZVFormFassItem::Select);
    connect(help, &QPushButton::clicked, this, &TZVFormFassItem::ShowHelp);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(select);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select FASS description item:"), this));
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    AfterConstruction();
}

int TZVFormFassItem::SelectedIndex() const
{
    // The current row outlives the selection: after clearSelection() currentRow() still gives the
    // old row, so the selection is tested first.
    return m_list->selectedItems().isEmpty() ? -1 : m_list->currentRow();
}

void TZVFormFassItem::Select()
{
    // Without a selected line the dialog stays open.
    if (SelectedIndex() >= 0)
        accept();
}

QString FassItemText(const QString& tradeName, const QString& companyName)
{
    return tradeName + QStringLiteral(", ") + companyName;
}

int ChooseFassItem(const QStringList& items, int helpContext, QWidget* owner)
{
    TZVFormFassItem dialog(items, helpContext, owner);
    // However the dialog closes, the selected line is the choice, so no other drug's text stays shown.
    dialog.exec();
    return dialog.SelectedIndex();
}

int ChooseFassText(const QList<sil::FassText>& texts, QWidget* owner)
{
    QStringList items;
    for (const sil::FassText& text : texts)
        items.append(FassItemText(text.tradeName, text.manufacturerCompanyName));
    return ChooseFassItem(items, TZVFormFassItem::kHelpContext, owner);
}

} // namespace qor
