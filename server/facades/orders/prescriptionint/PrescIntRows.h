#pragma once

#include "DataRowEngine.h"
#include "MedicationRowRules.h"
#include "PrescFacade.h"

namespace qor {

class CallContext;
class DataRowTable;

// The international prescription rows on the data row engine (presc_int_rows). Rights are the
// engine's: read access of the session's unit to the row's journal type to read, write access to
// save; private rows only in their own unit.
const DataRowTable& PrescIntTable();
const DataRowEngine& PrescIntEngine();

// The rows as medication rows without a chain of dose changes: saves keep the server's
// discontinuation and dose-change marks (532 for not one row), discontinuing and dose changes
// refuse a row of another module (530), an ended row (531) and another casebook's row (533).
MedicationRows PrescIntMedicationRows();

namespace PrescIntRows {

// At most maxRows rows of the casebook, the newest by DataDate first; 536 for a negative count.
FacadeDataSet Latest(CallContext& context, int patientId, int journalTypeId, int maxRows);

} // namespace PrescIntRows

} // namespace qor
