#pragma once

#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace qor::test {

// Checks or unchecks the row as a click on its box does, in the first column shown, the only
// place the user can click; false when the list offers no box there.
inline bool ClickCheckBox(TZVCustomTreeList& list, const TZVTreeListRow& row, bool checked = true)
{
    TreeListModel& model = list.GetModel();
    return model.setData(model.IndexOf(row, model.FirstShownColumn()), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Clicks the row's box with the mouse where the style draws it; the list must be shown.
inline void MouseClickCheckBox(TZVCustomTreeList& list, const TZVTreeListRow& row)
{
    TZVCustomcxTreeList& grid = list.GetGrid();
    const QModelIndex cell = list.GetModel().IndexOf(row, list.GetModel().FirstShownColumn());
    QStyleOptionViewItem option;
    option.initFrom(&grid);
    option.rect = grid.visualRect(cell);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = cell.data().toString();
    const QRect box = grid.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &grid);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, box.center());
}

// The room the list gives the row's cell in the column, less what its text needs to show whole:
// negative when the text is cut; the list must have laid itself out.
inline int RoomBeyondText(const TZVCustomTreeList& list, const TZVTreeListRow& row, int column)
{
    const QModelIndex cell = list.GetModel().IndexOf(row, column);
    return list.GetGrid().visualRect(cell).width() - list.GetGrid().sizeHintForIndex(cell).width();
}

// The width of the list's view that its shown columns leave uncovered (negative: the columns are
// wider than the view), with frame, which holds the list, shown at that size. 0 when a column
// takes the free width.
inline int UncoveredWidth(QWidget& frame, const TZVCustomTreeList& list, const QSize& size)
{
    frame.resize(size);
    frame.show();
    QApplication::processEvents();
    return list.GetGrid().viewport()->width() - list.GetGrid().header()->length();
}

// The tool tip shown where the mouse rests at the point of that widget; empty for none. A tip
// shown before is gone first.
inline QString ToolTipAt(QWidget& over, QPoint point)
{
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) << "an earlier tool tip stayed shown";
    QHelpEvent help(QEvent::ToolTip, point, over.mapToGlobal(point));
    QCoreApplication::sendEvent(&over, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace qor::test
