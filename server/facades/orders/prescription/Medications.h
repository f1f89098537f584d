#pragma once

#include "MedicationRowRules.h"
#include "PrescSVFacade.h"

namespace qor {

class DataRowTable;

// The medication rows on the data row engine (presc_medications). Rights are the engine's: a
// row is read with read access of the session's unit to its journal type and saved with write
// access; private rows only in their own unit.
const DataRowTable& MedicationTable();
const DataRowEngine& MedicationEngine();

// The medication rows with their chain of dose changes; the Danish edition's prescription rows
// answer as these do (382, 384, 385, 387).
const MedicationRules& SwedishMedicationRules();
MedicationRows SwedishMedicationRows();

} // namespace qor
