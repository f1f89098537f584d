/*
 * Notes a list's selection by data row id and by index and puts it back, trying the id first.
 */
#include "DataRowListRows.h"

#include "OverviewRows.h"
#include "ZVTreeList.h"

#include <QString>

namespace qor {

TListSelection TListSelection::Of(const TZVTreeList& list, int idColumn)
{
    return {FocusedDataRowID(list, idColumn), list.GetSelectedIndex()};
}

void TListSelection::Restore(TZVTreeList& list, int idColumn) const
{
    // A negative id skips the search. A remembered index 7 in a list of 5 rows selects 4.
    const int found = dataRowID >= 0 ? list.FindRow(idColumn, QString::number(dataRowID)) : -1;
    if (found >= 0)
        list.SetSelectedIndex(found);
    else if (index >= 0 && list.GetRowCount() > 0)
        list.SetSelectedIndex(qMin(index, list.GetRowCount() - 1));
}

} // namespace qor
