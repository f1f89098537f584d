/*
 * Keeps each record as one item of a sorted tree and reads its values straight back from that
 * item, so the widget is their only store here. Positions follow the sort, so adding or reordering
 * one record can shift others; the ID is what stays with a record.
 */
#include "ConditionGrid.h"

#include <QHeaderView>

namespace qor {

namespace {

enum Column { kDescription, kOrder, kFiller, kID };

} // namespace

TConditionGrid::TConditionGrid(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(4);
    setHeaderLabels({QStringLiteral("Description"), QStringLiteral("Order"), QString(), QStringLiteral("ID")});
    setColumnHidden(kID, true);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // Enabling sorting also shows the sort indicator and makes the header clickable, so both are
    // turned off after it; otherwise a header click could sort by another column.
    setSortingEnabled(true);
    sortByColumn(kOrder, Qt::AscendingOrder);
    header()->setSortIndicatorShown(false);
    header()->setSectionsClickable(false);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == kDescription || column == kOrder)
            emit RecordChanged(indexOfTopLevelItem(item));
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { emit FocusedRecordChanged(); });
}

void TConditionGrid::Clear()
{
    clear();
}

int TConditionGrid::AddRecord(const QString& description, int order, int id)
{
    auto* item = new QTreeWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(kDescription, description);
    // Stored as a number, not as text, so that order 10 sorts after 9.
    item->setData(kOrder, Qt::EditRole, order);
    item->setData(kID, Qt::EditRole, id);
    const QSignalBlocker quiet(this);
    addTopLevelItem(item);
    // Asked for only after the insertion, since sorting decides the place: order 2 added to orders
    // 1 and 3 gives position 1.
    return indexOfTopLevelItem(item);
}

QString TConditionGrid::Description(int record) const
{
    return topLevelItem(record)->text(kDescription);
}

int TConditionGrid::Order(int record) const
{
    return topLevelItem(record)->data(kOrder, Qt::EditRole).toInt();
}

int TConditionGrid::RecordID(int record) const
{
    return topLevelItem(record)->data(kID, Qt::EditRole).toInt();
}

// The new order can move the record, so a position held from before the call may then address
// another one.
void TConditionGrid::SetOrder(int record, int order)
{
    topLevelItem(record)->setData(kOrder, Qt::EditRole, order);
}

int TConditionGrid::FocusedRecord() const
{
    return currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
}

void TConditionGrid::FocusRecord(int record)
{
    setCurrentItem(topLevelItem(record));
}

void TConditionGrid::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    emit Entered();
}

int TConditionGrid::RecordOfID(int id) const
{
    for (int record = 0; record < RecordCount(); ++record)
        if (RecordID(record) == id)
            return record;
    return -1;
}

} // namespace qor
