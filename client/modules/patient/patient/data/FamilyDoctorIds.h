#pragma once

#include "FacadeSession.h"
#include "PatientAttributesXML.h"

#include <QString>

namespace qor {

// Resolves the family doctor a document names by code: the user of ("FamilyDoctorCodeSystem",
// "FamilyDoctorCode") and the unit of ("FamilyDoctorUnitCodeSystem", "FamilyDoctorUnitCode"),
// each asked only when both its texts are given and the patient has no such id yet. A user found
// adds "InternalFDUserID" to "Patient", a unit found "InternalFDUnitID", with the id as decimal
// text. Facade errors pass out.
void AddFamilyDoctorIds(const PatientAttributes::TXMLPatientAttributes& document, const FacadeSession& session);

} // namespace qor
