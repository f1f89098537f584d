/*
 * Makes TfrmPrescriptionPatientAttributes the class that PrescriptionFrameMakers creates for the
 * PatientAttributes frame.
 */
#include "PrescriptionPatientPageFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_PatientAttributes.h"

namespace qor {

bool RegisterPrescriptionPatientPageFrames()
{
    PrescriptionFrameMakers::SetClass<TfrmPrescriptionPatientAttributes>(TPrescriptionFrame::PatientAttributes);
    return true;
}

} // namespace qor
