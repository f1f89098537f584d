/*
 * Makes TfrmPrescriptionView the class created for the prescription module's View command.
 */
#include "PrescriptionViewFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_View.h"

namespace qor {

bool RegisterPrescriptionViewFrames()
{
    PrescriptionFrameMakers::SetClass<TfrmPrescriptionView>(TPrescriptionFrame::View);
    return true;
}

} // namespace qor
