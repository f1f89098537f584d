#include "ClassTreeRows.h"

#include "OverviewRows.h"
#include "ZVTreeListRow.h"

namespace qor {

QString Cell(const TZVTreeListRow* row, int column)
{
    return CellText(row, column);
}

bool IsPupilRow(const TZVTreeListRow* row)
{
    return Cell(row, colSaid).toInt() > 0;
}

bool IsNoteRow(const TZVTreeListRow* row)
{
    return !Cell(row, colNoteId).isEmpty();
}

bool IsNotesGroupRow(const TZVTreeListRow* row)
{
    return Cell(row, colKind) == kNotesNode;
}

} // namespace qor
