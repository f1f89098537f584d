#pragma once

#include "TreeListModel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

namespace qor::test {

// Checks or unchecks the row as a click on its box does, in the first column shown, the only
// place the user can click; false when the list offers no box there.
inline bool ClickCheckBox(TZVCustomTreeList& list, const TZVTreeListRow& row, bool checked = true)
{
    TreeListModel& model = list.GetModel();
    return model.setData(model.IndexOf(row, model.FirstShownColumn()), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

} // namespace qor::test
