#pragma once

#include "ZVPatient.h"
#include "ZVPerson.h"

namespace qor {

struct FacadeSession;

// The patient's full record, loaded through the frameset facade; ID -1 when not found.
TZVPatient LoadPatient(const FacadeSession& session, int patientId);
// The patient's personal data only; ID -1 when not found.
TZVPerson LoadPatientPerson(const FacadeSession& session, int patientId);

} // namespace qor
