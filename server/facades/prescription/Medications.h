#pragma once

#include "DataRowEngine.h"
#include "PrescSVFacade.h"

#include <QDateTime>

namespace qor {

class CallContext;
class DataRowTable;
class DataSet;

// The medication rows on the data row engine (presc_medications). Rights are the engine's: a
// row is read with read access of the session's unit to its journal type and saved with write
// access; private rows only in their own unit.
const DataRowTable& MedicationTable();
const DataRowEngine& MedicationEngine();

// A table of medication rows with the marks only the server sets (OriginDataRowID,
// DoseChangedDate, DoseChangedBy, DoseChangedDataRowID, CanceledDate, CanceledBy) and the fields
// Comment and EndDate: the medication rows here, the Danish edition's prescription rows.
struct MedicationRows {
    const DataRowTable& table;
    const DataRowEngine& engine;
};
MedicationRows SwedishMedicationRows();

// The operations below work on the table they are given.
namespace Medications {

// Only rows in force on `today`: neither discontinued nor dose-changed, without an end or
// ending that day or later.
FacadeDataSet Current(const MedicationRows& rows, CallContext& context, int patientId, int journalTypeId, const QDate& today);
// One row (385 otherwise). The server keeps what only its own operations set: a new row is the
// first of its chain of dose changes (OriginDataRowID its own id) and carries no dose-change or
// discontinuation mark; a changed row keeps those of the version it was made from. Saved with
// SignedBy set, the new version is signed. Answers the DataRowID.
int Save(const MedicationRows& rows, CallContext& context, const DataSet& medication);
// The next version with the comment, CanceledDate and CanceledBy (the session's user data id:
// who ends a medication is never the client's word). 382 for a row that is no medication, 384
// for one already discontinued or dose-changed, ConcurrencyError unless `version` is the newest.
void Discontinue(const MedicationRows& rows, CallContext& context, int dataRowId, int version, const QDateTime& canceledDate,
                 const QString& comment);
// The new row (one New row, 385 otherwise) of the old row's patient and journal type replaces
// the old row (382, 384 as Discontinue), whose next version gets DoseChangedDate (the new row's
// DataDate), DoseChangedBy (the session's user data id) and DoseChangedDataRowID. Answers the
// new DataRowID.
int SaveDoseChange(const MedicationRows& rows, CallContext& context, const DataSet& medication, int oldDataRowId);
// The rows of the casebook in the chain of dose changes of dataRowId that were replaced, in the
// fields given (fields of the table's layout).
FacadeDataSet DoseHistory(const MedicationRows& rows, const QList<FieldDef>& fields, CallContext& context, int patientId,
                          int journalTypeId, int dataRowId);

} // namespace Medications

} // namespace qor
