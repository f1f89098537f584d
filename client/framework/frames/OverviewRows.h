#pragma once

#include "ModuleIds.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QAbstractButton;
class QWidget;

namespace qor {

class DataSet;
class TZVDataRowLinkList;
class TZVParty;
class TZVTreeList;
class TZVTreeListRow;

// What the list overviews write into and read from their tree lists: cells by column, the data
// row id kept in a column of its own, checked and focused rows, group rows.

// A date field in the short date form; empty for null.
QString ShortDateOf(const DataSet& row, const QString& field);
// The initials of the user with that user data id; empty without frame data.
QString InitialsOfUser(int userDataId);
// The text of a row's cell; empty without the row or cell.
QString CellText(const TZVTreeListRow* row, int column);
void SetCellText(TZVTreeListRow& row, int column, const QString& text);
// The signing-state image of the row's version (Version, FirstSignedVersion, SignedBy, Draft),
// none for a row never signed.
void SetSignStateCell(TZVTreeListRow& row, int column, const DataSet& data);
// The checked rows that are no group rows and carry a data row id in that column.
QList<TZVTreeListRow*> CheckedDataRows(const TZVTreeList& list, int idColumn);
// The data row id of the focused row; -1 for none, a group row or a row without a number there.
int FocusedDataRowID(const TZVTreeList& list, int idColumn);
// The focused row unless it is a group row.
TZVTreeListRow* FocusedDataRow(const TZVTreeList& list);
// The number in the row's id column; -1 without the row or a number there.
int DataRowIdOf(const TZVTreeListRow* row, int idColumn);
// The ids of the checked rows that are no group rows and carry a positive id in that column.
QList<int> CheckedDataRowIds(const TZVTreeList& list, int idColumn);
// Whether the focus is in the list: on it, or on the frame's focus widget inside it.
bool ListHasFocus(const TZVTreeList& list, const QWidget& frame);
// The checked data rows, else the focused one when it has a data row id.
QList<const TZVTreeListRow*> RowsToActOn(const TZVTreeList& list, int idColumn);
// A link per row to act on, of the patient.
void AddRowLinks(TZVDataRowLinkList& links, const TZVTreeList& list, int idColumn, int journalTypeColumn, int patientId);
// Whether the user confirms deleting: "Do you want to delete %1 registrations?" with that many
// checked rows, with none "Do you want to delete selected registration?" (OK and Cancel, Cancel
// the default).
bool ConfirmDeleting(int checkedRows);
// Distinct data row ids, in the order of the list.
using TRowIds = std::vector<int>;
// The distinct data row ids of the rows to act on once the user confirmed deleting them ("Do you
// want to delete %1 registrations?" for checked rows, else "Do you want to delete selected
// registration?", OK and Cancel, Cancel the default); none after Cancel.
TRowIds ConfirmedRowsToDelete(const TZVTreeList& list, int idColumn);
// Deletes the rows in list order, each in a save of its own: deleteOne answers whether the row was
// still stored to delete. Each deleted row is announced before the next is tried, so a save that
// fails leaves every row deleted before it announced.
void DeleteRowByRow(const TRowIds& ids, const std::function<bool(int dataRowId)>& deleteOne,
                    const std::function<void(int dataRowId)>& announce);
// Selects the row whose cell in that column holds the text (an empty text names no row), else
// the row at the index limited to the last row; nothing for a negative index.
void SelectRowOrIndex(TZVTreeList& list, int column, const QString& text, int index);
// Prints the rows as cards, one call of print per row in order with the data row id of that
// column: the print dialog for the first (directPrint false), direct printing for the following
// ones, stopping at the first card print answers false for.
void PrintRowCards(const QList<TZVTreeListRow*>& rows, int idColumn,
                   const std::function<bool(int dataRowId, bool directPrint)>& print);
// A bold group row in the band colour of that index of the workspace colours, under parent or,
// without one, at the top level.
TZVTreeListRow* AddGroupRow(TZVTreeList& list, TZVTreeListRow* parent, const QString& caption, int bandIndex, bool open);
// A bold top-level group row in the group row colour of the workspace colours.
TZVTreeListRow* AddGroupRow(TZVTreeList& list, const QString& caption, bool open);
// The subject behind the code number and name of the row's patient (CodeNumber, CodeNumberType,
// BirthDate, PatientName): "<code number> <name> - <subject>".
QString SubjectWithPatient(const DataSet& row, const QString& subject);
// The overview tool-bar rule for the focused row (its data row id, -1 for none; whether it can be
// edited) under the party's rights (none without a party), applied to the buttons by their tags;
// a button the rule leaves alone keeps its state.
void ApplyOverviewToolBar(const TZVParty* party, TModuleID moduleId, bool canEdit, int rowId,
                          std::initializer_list<std::pair<QAbstractButton*, int>> buttons);

} // namespace qor
