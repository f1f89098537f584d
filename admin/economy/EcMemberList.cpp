/*
 * Shows an ordered list of ids and names whose only storage is the rows of a tree widget used as a
 * flat list. The id lies in the user data of column 0 and the mark in the check state of column 1,
 * and the getters read both back in row order. Remove and the move buttons act on the current row
 * at once, while the add button only emits AddRequested. The receiver of that signal supplies the
 * new members, through Append or through Pick with its candidates.
 */
#include "EcMemberList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kCheckColumn = 1;

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

TEcMemberList::TEcMemberList(const Options& options, QWidget* parent)
    : QWidget(parent), m_withCheck(!options.checkCaption.isEmpty())
{
    Grid = new QTreeWidget(this);
    Grid->setObjectName(options.name + QStringLiteral("Grid"));
    Grid->setRootIsDecorated(false);
    // Row order is the member order, so the view must not sort; Move also relies on a row staying
    // where it is inserted.
    Grid->setSortingEnabled(false);
    if (m_withCheck) {
        Grid->setHeaderLabels({tr("Name"), options.checkCaption});
    } else {
        Grid->setHeaderHidden(true);
        Grid->setColumnCount(1);
    }
    ButtonAdd = NewButton(this, QStringLiteral("ButtonAdd") + options.name, tr("&Add"));
    ButtonRemove = NewButton(this, QStringLiteral("ButtonDelete") + options.name, options.removeCaption);
    auto* buttons = new QVBoxLayout();
    buttons->addWidget(ButtonAdd);
    buttons->addWidget(ButtonRemove);
    if (options.withMove) {
        BitBtnUp = NewButton(this, QStringLiteral("BitBtnUp") + options.name, QString());
        BitBtnUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
        BitBtnDown = NewButton(this, QStringLiteral("BitBtnDown") + options.name, QString());
        BitBtnDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
        buttons->addWidget(BitBtnUp);
        buttons->addWidget(BitBtnDown);
        connect(BitBtnUp, &QPushButton::clicked, this, [this] { Move(true); });
        connect(BitBtnDown, &QPushButton::clicked, this, [this] { Move(false); });
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);
    connect(ButtonAdd, &QPushButton::clicked, this, &TEcMemberList::AddRequested);
    // Deleting a tree item takes it out of its tree; without a current row this deletes null,
    // which does nothing.
    connect(ButtonRemove, &QPushButton::clicked, this, [this] { delete Grid->currentItem(); });
}

void TEcMemberList::Append(int id, const QString& name, bool checked)
{
    auto* row = new QTreeWidgetItem(Grid, {name});
    row->setData(0, Qt::UserRole, id);
    // The check state makes the box appear; the default item flags already let the user toggle it.
    if (m_withCheck)
        row->setCheckState(kCheckColumn, checked ? Qt::Checked : Qt::Unchecked);
    // The first row becomes current so that the buttons have a row to act on; later rows leave the
    // current one alone.
    if (!Grid->currentItem())
        Grid->setCurrentItem(row);
}

QList<int> TEcMemberList::Ids() const
{
    QList<int> ids;
    for (const TNamedId& member : Members())
        ids.append(member.id);
    return ids;
}

QList<int> TEcMemberList::CheckedIds() const
{
    QList<int> ids;
    // Without the check box column the loop never starts and the list is empty.
    for (int i = 0; m_withCheck && i < Grid->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = Grid->topLevelItem(i);
        if (row->checkState(kCheckColumn) == Qt::Checked)
            ids.append(row->data(0, Qt::UserRole).toInt());
    }
    return ids;
}

TNamedIds TEcMemberList::Members() const
{
    TNamedIds members;
    for (int i = 0; i < Grid->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = Grid->topLevelItem(i);
        members.append({row->text(0), row->data(0, Qt::UserRole).toInt()});
    }
    return members;
}

void TEcMemberList::Move(bool up)
{
    QTreeWidgetItem* row = Grid->currentItem();
    if (!row)
        return;
    const int index = Grid->indexOfTopLevelItem(row);
    // With three rows, index 0 moved up gives -1 and index 2 moved down gives 3; both are refused
    // below.
    const int target = up ? index - 1 : index + 1;
    if (target < 0 || target >= Grid->topLevelItemCount())
        return;
    // Taking the row out hands it over without deleting it, so its id and check state survive. The
    // target needs no correction for the gap: in A, B, C, moving A down leaves B, C, and inserting
    // at 1 gives B, A, C. Taking it out also moves the current row elsewhere, hence the reset
    // afterwards.
    Grid->takeTopLevelItem(index);
    Grid->insertTopLevelItem(target, row);
    Grid->setCurrentItem(row);
}

void TEcMemberList::Pick(const TNamedIds& candidates, const QString& caption, const QString& label)
{
    TZVAddItems picker(objectName() + QStringLiteral("Picker"), caption, label, this);
    // Sorting is switched off before the candidates are offered, so they keep the order they were
    // passed in.
    picker.SetSorted(false);
    picker.Offer(candidates, Members());
    if (picker.exec() != QDialog::Accepted)
        return;
    for (const TNamedId& chosen : picker.Selected())
        Append(chosen.id, chosen.name);
}

} // namespace qor
