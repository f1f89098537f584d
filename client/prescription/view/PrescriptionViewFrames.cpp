#include "PrescriptionViewFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_View.h"

namespace qor {

bool RegisterPrescriptionViewFrames()
{
    SetPrescriptionFrameMaker(TPrescriptionFrame::View,
                              [](TZVPrescriptionData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                  return new TfrmPrescriptionView(owner);
                              });
    return true;
}

} // namespace qor
