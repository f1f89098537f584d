#pragma once

#include "DataRowEngine.h"
#include "Medications.h"
#include "PrescDkFacade.h"

namespace qor {

class DataRowTable;

// The Danish prescription rows (prescdk_prescriptions) and form heads (prescdk_forms) on the data
// row engine; rights are the engine's. The prescription rows keep the marks and answer as the
// Swedish medication rows (Medications.h).
const DataRowTable& PrescriptionDkTable();
const DataRowEngine& PrescriptionDkEngine();
MedicationRows DanishPrescriptionRows();
const DataRowTable& PrescriptionDkFormTable();
const DataRowEngine& PrescriptionDkFormEngine();

} // namespace qor
