/*
 * Sets TfrmPrescriptionEdit as the class for TPrescriptionFrame::Edit and returns true
 * unconditionally.
 */
#include "PrescriptionEditFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_Edit.h"

namespace qor {

bool RegisterPrescriptionEditFrames()
{
    SetPrescriptionFrameClass<TfrmPrescriptionEdit>(TPrescriptionFrame::Edit);
    return true;
}

} // namespace qor
