#pragma once

#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"

namespace qor::test {

// Whether the row's first cell runs across the row.
inline bool RunsAcross(const TZVCustomTreeList& list, const TZVTreeListRow& row)
{
    const QModelIndex node = list.GetModel().IndexOf(row);
    return list.GetGrid().isFirstColumnSpanned(node.row(), node.parent());
}

} // namespace qor::test
