/*
 * Makes TfrmPrescriptionGraphView the class used for the prescription module's Graph frame.
 */
#include "PrescriptionGraphFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_GraphView.h"

namespace qor {

bool RegisterPrescriptionGraphFrames()
{
    PrescriptionFrameMakers::SetClass<TfrmPrescriptionGraphView>(TPrescriptionFrame::Graph);
    return true;
}

} // namespace qor
