#include "TmWaitListDialog.h"

#include "DialogButtons.h"
#include "ZVAddItems.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kTermIdRole = Qt::UserRole;

int TermIdOf(const QListWidgetItem& item)
{
    return item.data(kTermIdRole).toInt();
}

} // namespace

TfrmTmWaitList::TfrmTmWaitList(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("frmTmWaitList"))
{
    setWindowTitle(tr("Waitinglist"));
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setMaxLength(100);
    MemoDesc = new QPlainTextEdit(this);
    MemoDesc->setObjectName(QStringLiteral("MemoDesc"));
    MemoDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoDesc->setFixedHeight(70);
    lbSelCat = new QListWidget(this);
    lbSelCat->setObjectName(QStringLiteral("lbSelCat"));
    ButtonAdd = new QPushButton(tr("&Add"), this);
    ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
    ButtonRemove = new QPushButton(tr("&Remove"), this);
    ButtonRemove->setObjectName(QStringLiteral("ButtonRemove"));
    connect(ButtonRemove, &QPushButton::clicked, this, [this] { ButtonRemoveClick(); });

    auto* fields = new QFormLayout();
    fields->addRow(tr("Name:"), EditName);
    fields->addRow(tr("Description:"), MemoDesc);
    auto* categoryButtons = new QVBoxLayout();
    categoryButtons->addWidget(ButtonAdd);
    categoryButtons->addWidget(ButtonRemove);
    categoryButtons->addStretch();
    auto* categories = new QHBoxLayout();
    categories->addWidget(lbSelCat);
    categories->addLayout(categoryButtons);
    fields->addRow(tr("Categories:"), categories);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this, QStringLiteral("ButtonOK"));
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmTmWaitList::~TfrmTmWaitList() = default;

QString TfrmTmWaitList::Name() const
{
    return EditName->text();
}

void TfrmTmWaitList::SetName(const QString& name)
{
    EditName->setText(name);
}

QString TfrmTmWaitList::Description() const
{
    return MemoDesc->toPlainText();
}

void TfrmTmWaitList::SetDescription(const QString& description)
{
    MemoDesc->setPlainText(description);
}

void TfrmTmWaitList::SetCategoryChoices(std::unique_ptr<DataSet> choices)
{
    m_choices = std::move(choices);
}

void TfrmTmWaitList::AddCategory(const QString& termName, int termId)
{
    if (CategoryIds().contains(termId))
        return;
    auto* item = new QListWidgetItem(termName, lbSelCat);
    item->setData(kTermIdRole, termId);
}

int TfrmTmWaitList::RemoveCategory(int termId)
{
    for (int i = 0; i < lbSelCat->count(); ++i) {
        if (TermIdOf(*lbSelCat->item(i)) == termId) {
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
    TZVAddItems picker(QStringLiteral("ZVAddWaitListCategories"), tr("Select waitinglist category"),
                       tr("Waitinglist category"), this);
    picker.Offer(m_choices ? NamedIdsOf(*m_choices, QStringLiteral("TermName"), QStringLiteral("TermID")) : TNamedIds{},
                 ListedCategories());
    if (picker.exec() != QDialog::Accepted)
        return;
    for (const TNamedId& category : picker.Selected())
        AddCategory(category.name, category.id);
}

void TfrmTmWaitList::ButtonRemoveClick()
{
    if (const QListWidgetItem* selected = lbSelCat->currentItem(); selected && selected->isSelected())
        RemoveCategory(TermIdOf(*selected));
}

} // namespace qor
