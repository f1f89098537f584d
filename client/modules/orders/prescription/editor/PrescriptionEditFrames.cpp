/*
 * Ties the edit frame to the Edit entry of the prescription frame makers.
 */
#include "PrescriptionEditFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_Edit.h"

namespace qor {

bool RegisterPrescriptionEditFrames()
{
    PrescriptionFrameMakers::SetClass<TfrmPrescriptionEdit>(TPrescriptionFrame::Edit);
    return true;
}

} // namespace qor
