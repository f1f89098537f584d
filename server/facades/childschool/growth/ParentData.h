#pragma once

#include "DataSet.h"

#include <memory>

namespace qor {

class CallContext;

// The patient's parents' data, one record or none; 800 for a patient that does not exist.
std::unique_ptr<DataSet> ReadParentData(CallContext& context, int patientId);
// Replaces the parents' data of the one record's PatientID: 801 unless rows holds one record,
// 800 for an unknown patient, 802 for a negative measure or a gestational age out of range.
void StoreParentData(CallContext& context, DataSet& rows);

} // namespace qor
