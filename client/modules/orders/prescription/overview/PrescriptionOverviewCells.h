#pragma once

#include "OverviewRows.h"

#include <QList>
#include <QString>

namespace qor {

class DataSet;
class TCopyPrescList;
class TZVParty;
class TZVTreeList;
class TZVTreeListRow;

// What the medication overviews of both editions write into and read from their tree lists,
// besides the shared overview rows (OverviewRows.h).
// The cell drawn in the row's font struck out.
void StrikeOutCell(TZVTreeListRow& row, int column);
// "<note> <date> by <initials>/ <text before>" of a dose change or discontinuation.
QString MarkNote(const QString& note, const DataSet& row, const QString& dateField, const QString& byField,
                 const QString& before);
// Empties the copy list and adds the checked rows (their checks removed), else the focused row
// when its id is above 0: (DataRowID, SortOrder, kind) from the columns given.
void FillCopyList(TCopyPrescList& copies, const TZVTreeList& list, int idColumn, int sortOrderColumn, int kindColumn);
// The user id a discontinuation is made in the name of: the party's care liable, else the
// logged-in user.
int DiscontinuingUserId(const TZVParty& party);
// The last row whose kind column holds the kind; nullptr for none.
TZVTreeListRow* RowOfKind(const TZVTreeList& list, int kindColumn, const QString& kind);

} // namespace qor
