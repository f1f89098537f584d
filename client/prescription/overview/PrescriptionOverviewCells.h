#pragma once

#include <QList>
#include <QString>

#include <set>

namespace qor {

class DataSet;
class TCopyPrescList;
class TZVDataRowLinkList;
class TZVParty;
class TZVTreeList;
class TZVTreeListRow;

// What the medication overviews of both editions write into and read from their tree lists.

// A date field in the short date form; empty for null.
QString ShortDateOf(const DataSet& row, const QString& field);
// The initials of the user with that user data id; empty without frame data.
QString InitialsOfUser(int userDataId);
// The text of a row's cell; empty without the row or cell.
QString CellText(const TZVTreeListRow* row, int column);
void SetCellText(TZVTreeListRow& row, int column, const QString& text);
// The cell drawn in the row's font struck out.
void StrikeOutCell(TZVTreeListRow& row, int column);
// "<note> <date> by <initials>/ <text before>" of a dose change or discontinuation.
QString MarkNote(const QString& note, const DataSet& row, const QString& dateField, const QString& byField,
                 const QString& before);
// The signing-state image of the row's version (Version, FirstSignedVersion, SignedBy, Draft),
// none for a row never signed.
void SetSignStateCell(TZVTreeListRow& row, int column, const DataSet& data);
// The checked rows that are no group rows and carry a data row id in that column.
QList<TZVTreeListRow*> CheckedDataRows(const TZVTreeList& list, int idColumn);
// The data row id of the focused row; -1 for none, a group row or a row without one.
int FocusedDataRowID(const TZVTreeList& list, int idColumn);
// The checked data rows, else the focused one when it has a data row id.
QList<const TZVTreeListRow*> RowsToActOn(const TZVTreeList& list, int idColumn);
// Empties the copy list and adds the checked rows (their checks removed), else the focused row
// when its id is above 0: (DataRowID, SortOrder, kind) from the columns given.
void FillCopyList(TCopyPrescList& copies, const TZVTreeList& list, int idColumn, int sortOrderColumn, int kindColumn);
// A link per row to act on, of the patient.
void AddRowLinks(TZVDataRowLinkList& links, const TZVTreeList& list, int idColumn, int journalTypeColumn,
                 int patientId);

// The distinct data row ids of the rows to act on once the user confirmed deleting them ("Do you
// want to delete %1 registrations?" for checked rows, else "Do you want to delete selected
// registration?", OK and Cancel, Cancel the default); none after Cancel.
std::set<int> ConfirmedRowsToDelete(const TZVTreeList& list, int idColumn);
// The user id a discontinuation is made in the name of: the party's care liable, else the
// logged-in user.
int DiscontinuingUserId(const TZVParty& party);
// A bold group row in the band colour of that index of the workspace colours, under parent or,
// without one, at the top level.
TZVTreeListRow* AddGroupRow(TZVTreeList& list, TZVTreeListRow* parent, const QString& caption, int bandIndex,
                            bool open);

// The last row whose kind column holds the kind; nullptr for none.
TZVTreeListRow* RowOfKind(const TZVTreeList& list, int kindColumn, const QString& kind);

} // namespace qor
