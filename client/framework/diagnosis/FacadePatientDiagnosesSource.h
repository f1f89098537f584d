#pragma once

#include "PatientDiagnosesSource.h"

namespace qor {

// The patient's diagnoses read through the document facade of the party's session.
class FacadePatientDiagnosesSource final : public PatientDiagnosesSource {
public:
    PatientDiagnoses GetPatientDiagnoses(const TZVParty& party, int maxRows, int mode) override;
};

// Installs the facade's source for the client's diagnosis lists; false when another was installed.
bool RegisterPatientDiagnosesSource();

} // namespace qor
