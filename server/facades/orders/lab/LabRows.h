#pragma once

#include "DataRowEngine.h"
#include "LabFacade.h"
#include "LayoutRows.h"
#include "PrescriptionRows.h"
#include "VersionLineTable.h"

#include <functional>

namespace qor {

class CallContext;
class DataRowTable;
class DataSet;
class Database;

// The lab orders and results on the data row engine (lab_orders, lab_results) and the lines of
// their versions. Rights are the engine's.
const DataRowTable& LabOrderTable();
const DataRowEngine& LabOrderEngine();
const DataRowTable& LabResultTable();
const DataRowEngine& LabResultEngine();

namespace LabRows {

// The lines of the orders' and results' versions.
using LineTable = VersionLineTable;

const LineTable& OrderItems();
const LineTable& OrderAddInfo();
const LineTable& ResultGroups();
const LineTable& ResultLines();
// Shared by orders and results, whose data row ids never meet.
const LineTable& Medications();
const LineTable& CopyTo();

// An order or result set: the head, its two own line tables, the laboratory, medication and
// copy-to receivers; empty lines for an empty head.
LabFacade::OrderSet NewSet(const DataRowEngine& engine, const LineTable& first, const LineTable& second);
LabFacade::OrderSet SetWithLines(Database& database, FacadeDataSet head, const LineTable& first, const LineTable& second);

// The laboratory of an order or result, kept once per data row (lab_addresses).
QString AddressTableStatement();
// lab_addresses again with a null address_id for a sender the register does not know.
QStringList TypedSenderStatements();
FacadeDataSet ReadAddress(Database& database, int dataRowId);
// Copies the register's address of the one row's AddressId; 543 for none, several, or an
// address that is no laboratory. When the sender may be unregistered, a row without AddressId
// is kept as it stands (543 without a name): the sender a received result names.
void WriteAddress(Database& database, int dataRowId, DataSet& labAddress, bool senderMayBeUnregistered);

// The lines a save writes into one table for the version it makes.
struct LineRows {
    const LineTable* table;
    QList<LayoutValues> rows;
};

// What a save of an order or result checks and adds besides the engine's save of its row.
struct SetSave {
    const DataRowEngine& engine;
    // Runs before the row is saved, unless it is deleted.
    std::function<void(const PrescriptionRows::DeltaRowValues& row)> check;
    // Runs after the lines are stored; status tells whether the row was new or modified.
    std::function<void(Database& database, int dataRowId, int version, RowStatus status)> completed;
    // A new row without a laboratory is refused (543) when true, kept without one or with a
    // sender the register does not know otherwise.
    bool laboratoryRequired = true;
};

// One transaction: the head (one row New, Modified or Deleted, 540 otherwise), a new row's
// laboratory, and the lines of the version the save makes; a deleted row keeps the lines of its
// last version. A row saved with SignedBy set is signed at once. Answers the DataRowID.
int SaveSet(CallContext& context, const SetSave& save, const DataSet& head, DataSet& labAddress, const QList<LineRows>& lines);

// "R", "S" or empty; 544 for another priority.
void CheckPriority(const QVariant& priority);
// The newest version, readable by the caller, of an order or a result; 541 or 542 for a row
// of the other kind or of no lab kind.
DataRowValues ReadableOrder(CallContext& context, int dataRowId);
DataRowValues ReadableResult(CallContext& context, int dataRowId);
// True for a result, false for an order, readable by the caller; 541 for neither.
bool IsResultRow(CallContext& context, int dataRowId);

} // namespace LabRows

} // namespace qor
