/*
 * Sets TfrmPrescriptionGraphView as the class for TPrescriptionFrame::Graph; the result is true on
 * every call.
 */
#include "PrescriptionGraphFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_GraphView.h"

namespace qor {

bool RegisterPrescriptionGraphFrames()
{
    SetPrescriptionFrameClass<TfrmPrescriptionGraphView>(TPrescriptionFrame::Graph);
    return true;
}

} // namespace qor
