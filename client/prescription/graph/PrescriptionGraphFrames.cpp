#include "PrescriptionGraphFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_GraphView.h"

namespace qor {

bool RegisterPrescriptionGraphFrames()
{
    SetPrescriptionFrameMaker(TPrescriptionFrame::Graph,
                              [](TZVPrescriptionData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                  return new TfrmPrescriptionGraphView(owner);
                              });
    return true;
}

} // namespace qor
