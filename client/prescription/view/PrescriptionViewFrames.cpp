/*
 * Binds TfrmPrescriptionView to the View frame slot when called, always returning true.
 */
#include "PrescriptionViewFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_View.h"

namespace qor {

bool RegisterPrescriptionViewFrames()
{
    SetPrescriptionFrameClass<TfrmPrescriptionView>(TPrescriptionFrame::View);
    return true;
}

} // namespace qor
