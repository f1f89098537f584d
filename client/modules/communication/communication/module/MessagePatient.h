#pragma once

#include "PatientAttributesXML.h"
#include "QorMessage.h"

namespace qor {

// A new patient-attributes document of what a received message says of its patient, to find or
// register the patient with: the birth date only when it reads as "yyyy-mm-dd". The handle is
// taken by value: its readers are not const.
PatientAttributes::TXMLPatientAttributes PatientAttributesOfMessage(QorMessage::TXMLPatient patient);

} // namespace qor
