/*
 * Lets the user edit a waiting list's categories next to the name and description of the base
 * form. The list widget is the only store of the chosen categories: an item's text is the name and
 * its data the TermID, and the other methods read them from there. The caller hands over the
 * possible choices, adds the present categories, and reads CategoryIds after OK.
 */
#include "TmWaitListDialog.h"

#include "ZVAddItems.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// The first role Qt leaves to applications, so the id does not disturb the text shown.
constexpr int kTermIdRole = Qt::UserRole;

int TermIdOf(const QListWidgetItem& item)
{
    return item.data(kTermIdRole).toInt();
}

} // namespace

TfrmTmWaitList::TfrmTmWaitList(QWidget* owner) : TZVNameDescriptionForm(owner, QStringLiteral("frmTmWaitList"), tr("Waitinglist"))
{
    lbSelCat = new QListWidget(this);
    lbSelCat->setObjectName(QStringLiteral("lbSelCat"));
    ButtonAdd = new QPushButton(tr("&Add"), this);
    ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
    ButtonRemove = new QPushButton(tr("&Remove"), this);
    ButtonRemove->setObjectName(QStringLiteral("ButtonRemove"));
    connect(ButtonRemove, &QPushButton::clicked, this, [this] { ButtonRemoveClick(); });

    auto* categoryButtons = new QVBoxLayout();
    categoryButtons->addWidget(ButtonAdd);
    categoryButtons->addWidget(ButtonRemove);
    categoryButtons->addStretch();
    auto* categories = new QHBoxLayout();
    categories->addWidget(lbSelCat);
    categories->addLayout(categoryButtons);
    Fields().addRow(tr("Categories:"), categories);
}

TfrmTmWaitList::~TfrmTmWaitList() = default;

void TfrmTmWaitList::SetCategoryChoices(std::unique_ptr<DataSet> choices)
{
    // The form now owns the choices; a set given earlier is freed.
    m_choices = std::move(choices);
}

void TfrmTmWaitList::AddCategory(const QString& termName, int termId)
{
    // Compares ids and not names, so two categories of the same name can both be listed.
    if (CategoryIds().contains(termId))
        return;
    // Passing the list widget as parent appends the item and makes the widget its owner.
    auto* item = new QListWidgetItem(termName, lbSelCat);
    item->setData(kTermIdRole, termId);
}

int TfrmTmWaitList::RemoveCategory(int termId)
{
    for (int i = 0; i < lbSelCat->count(); ++i) {
        if (TermIdOf(*lbSelCat->item(i)) == termId) {
            // takeItem hands the item over to the caller, so it must be deleted here. With ids 3,
            // 8 and 5, removing 8 returns 1 and leaves 3 and 5. Stopping at the first match is
            // enough because AddCategory keeps ids unique.
            delete lbSelCat->takeItem(i);
            return i;
        }
    }
    return -1;
}

QList<int> TfrmTmWaitList::CategoryIds() const
{
    QList<int> ids;
    for (int i = 0; i < lbSelCat->count(); ++i)
        ids.append(TermIdOf(*lbSelCat->item(i)));
    return ids;
}

TNamedIds TfrmTmWaitList::ListedCategories() const
{
    TNamedIds listed;
    for (int i = 0; i < lbSelCat->count(); ++i)
        listed.append({lbSelCat->item(i)->text(), TermIdOf(*lbSelCat->item(i))});
    return listed;
}

void TfrmTmWaitList::ButtonAddClick()
{
    TZVAddItems picker(QStringLiteral("ZVAddWaitListCategories"), tr("Select waitinglist category"), tr("Waitinglist category"),
                       this);
    // Without choices the picker opens with nothing to offer; the listed categories are passed
    // along so that they are left out.
    picker.Offer(m_choices ? NamedIdsOf(*m_choices, QStringLiteral("TermName"), QStringLiteral("TermID")) : TNamedIds{},
                 ListedCategories());
    if (picker.exec() != QDialog::Accepted)
        return;
    for (const TNamedId& category : picker.Selected())
        AddCategory(category.name, category.id);
}

void TfrmTmWaitList::ButtonRemoveClick()
{
    // In Qt the current item need not be selected, so both are checked. The id is passed by value,
    // since the item is deleted during the call.
    if (const QListWidgetItem* selected = lbSelCat->currentItem(); selected && selected->isSelected())
        RemoveCategory(TermIdOf(*selected));
}

} // namespace qor
