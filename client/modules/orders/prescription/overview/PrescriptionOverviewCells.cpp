/*
 * These helpers write tree list cells and read rows back out of them for the medication overviews.
 * Ids, sort orders and kinds are taken from cell texts in the columns the caller names, so those
 * columns must be filled before a row is copied or searched for.
 */
#include "PrescriptionOverviewCells.h"

#include "CopyPrescList.h"
#include "DataSet.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QCoreApplication>
#include <QFont>

namespace qor {

void StrikeOutCell(TZVTreeListRow& row, int column)
{
    // The strike-out is set on a local copy of the row's font, so it reaches this one cell only.
    QFont font = row.GetFont();
    font.setStrikeOut(true);
    row.GetCell(column)->SetFont(font);
}

QString MarkNote(const QString& note, const DataSet& row, const QString& dateField, const QString& byField, const QString& before)
{
    return note + u' ' + ShortDateOf(row, dateField) + u' ' + QCoreApplication::translate("TfrmPrescriptionOverView", "by") +
           u' ' + InitialsOfUser(row.FieldByName(byField).AsInteger()) + QStringLiteral("/ ") + before;
}

void FillCopyList(TCopyPrescList& copies, const TZVTreeList& list, int idColumn, int sortOrderColumn, int kindColumn)
{
    copies.Clear();
    const auto add = [&](const TZVTreeListRow* row) {
        copies.Add(CellText(row, idColumn).toInt(), CellText(row, sortOrderColumn).toInt(), CellText(row, kindColumn));
    };
    const QList<TZVTreeListRow*> checked = CheckedDataRows(list, idColumn);
    for (TZVTreeListRow* row : checked) {
        // The check goes away as the row is copied, so the next copy does not pick up the same
        // rows again.
        row->SetChecked(false);
        add(row);
    }
    // A focused group row has no id above 0 and adds nothing, which leaves the copy list empty.
    if (checked.isEmpty() && FocusedDataRowID(list, idColumn) > 0)
        add(list.GetRow(list.GetSelectedIndex()));
}

int DiscontinuingUserId(const TZVParty& party)
{
    if (party.CareLiable().ID() > 0)
        return party.CareLiable().ID();
    // Without frame data the answer is 0, no user.
    TZVFrameData* frameData = FrameData();
    return frameData ? frameData->LoginUser().ID() : 0;
}

TZVTreeListRow* RowOfKind(const TZVTreeList& list, int kindColumn, const QString& kind)
{
    for (int index = list.GetRowCount() - 1; index >= 0; --index)
        if (CellText(list.GetRow(index), kindColumn) == kind)
            return list.GetRow(index);
    return nullptr;
}

} // namespace qor
