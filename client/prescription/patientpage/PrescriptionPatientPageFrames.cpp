/*
 * Binds TfrmPrescriptionPatientAttributes to the PatientAttributes frame slot when its one
 * function is called; the result is always true.
 */
#include "PrescriptionPatientPageFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_PatientAttributes.h"

namespace qor {

bool RegisterPrescriptionPatientPageFrames()
{
    SetPrescriptionFrameClass<TfrmPrescriptionPatientAttributes>(TPrescriptionFrame::PatientAttributes);
    return true;
}

} // namespace qor
