#pragma once

#include "CasebookClientTest.h"
#include "MeasurementServer.h"
#include "Measurement_Data.h"

namespace qor::test {

// The measurement server itself with Anna at Norrby in the "Primary care" casebook of patient
// 4711 on the client side, with the measurement module on the casebook party.
class MeasurementCasebookTest : public TCasebookClientTest<MeasurementWorld, TZVMeasurementData> {
protected:
    int CasebookPatientID() const override { return kPatient; }
};

} // namespace qor::test
