#pragma once

#include "DataRowEngine.h"
#include "PrescriptionRows.h"

#include <QDateTime>
#include <QString>

namespace qor {

class CallContext;
class DataRowTable;
class DataSet;

// What one edition's medication rows answer where the rules refuse, and whether they keep a
// chain of dose changes (OriginDataRowID, DoseChangedDataRowID).
struct MedicationRules {
    Refusal notAMedication; // a row of another module
    Refusal ended;          // discontinued or dose-changed already
    int rowsCode;           // not exactly one row sent
    QString doseChangeNotNew;
    Refusal otherCasebook; // a dose change for another casebook's row
    bool chained;
};

// A table of medication rows with the marks only the server sets (CanceledDate, CanceledBy,
// DoseChangedDate, DoseChangedBy and, chained, OriginDataRowID and DoseChangedDataRowID) and the
// fields Comment and EndDate. Rights are the engine's.
struct MedicationRows {
    const DataRowTable& table;
    const DataRowEngine& engine;
    const MedicationRules& rules;
};

// The operations below work on the table they are given.
namespace Medications {

// Only rows in force on `today`: neither discontinued nor dose-changed, without an end or
// ending that day or later.
FacadeDataSet Current(const MedicationRows& rows, CallContext& context, int patientId, int journalTypeId, const QDate& today);
// One row (rowsCode otherwise). The server keeps what only its own operations set: a new row
// carries no dose-change or discontinuation mark (and, chained, is the first of its chain:
// OriginDataRowID its own id); a changed row keeps those of the version it was made from. Saved
// with SignedBy set, the new version is signed. Answers the DataRowID.
int Save(const MedicationRows& rows, CallContext& context, const DataSet& medication);
// The next version with the comment, CanceledDate and CanceledBy (the session's user data id:
// who ends a medication is never the client's word). notAMedication, ended, ConcurrencyError
// unless `version` is the newest.
void Discontinue(const MedicationRows& rows, CallContext& context, int dataRowId, int version, const QDateTime& canceledDate,
                 const QString& comment);
// The new row (one New row, rowsCode otherwise) of the old row's patient and journal type
// (otherCasebook) replaces the old row (refused as Discontinue), whose next version gets
// DoseChangedDate (the new row's DataDate), DoseChangedBy (the session's user data id) and,
// chained, DoseChangedDataRowID. Answers the new DataRowID.
int SaveDoseChange(const MedicationRows& rows, CallContext& context, const DataSet& medication, int oldDataRowId);
// The rows of the casebook in the chain of dose changes of dataRowId that were replaced, in the
// fields given (fields of the table's layout).
FacadeDataSet DoseHistory(const MedicationRows& rows, const QList<FieldDef>& fields, CallContext& context, int patientId,
                          int journalTypeId, int dataRowId);

} // namespace Medications

} // namespace qor
