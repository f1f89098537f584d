#pragma once

#include "DataRowEngine.h"
#include "PrescFacade.h"

#include <QDateTime>

namespace qor {

class CallContext;
class DataRowTable;
class DataSet;

// The international prescription rows on the data row engine (presc_int_rows). Rights are the
// engine's: read access of the session's unit to the row's journal type to read, write access to
// save; private rows only in their own unit.
const DataRowTable& PrescIntTable();
const DataRowEngine& PrescIntEngine();

namespace PrescIntRows {

// One row (532 otherwise). The discontinuation and dose-change marks are the server's: a new row
// carries none, a changed row keeps those of the version it was made from. Saved with SignedBy
// set, the new version is signed. Answers the DataRowID.
int Save(CallContext& context, const DataSet& prescription);
// At most maxRows rows of the casebook, the newest by DataDate first; 536 for a negative count.
FacadeDataSet Latest(CallContext& context, int patientId, int journalTypeId, int maxRows);
// The next version with the comment, CanceledDate and CanceledBy (the session's user data id;
// the care provider the client names is not stored). 530 for a row of another module, 531 for
// one already discontinued or dose-changed, ConcurrencyError unless `version` is the newest.
void Cancel(CallContext& context, int dataRowId, int version, int careLiable, const QDateTime& canceledDate,
            const QString& comment);
// The new row (one New row, 532 otherwise) of the old row's casebook (533 otherwise) replaces the
// old row (530, 531 as Cancel), whose next version gets DoseChangedDate (the new row's DataDate)
// and DoseChangedBy (the session's user data id). Answers the new DataRowID.
int SaveDoseChange(CallContext& context, const DataSet& prescription, int oldDataRowId);

} // namespace PrescIntRows

} // namespace qor
