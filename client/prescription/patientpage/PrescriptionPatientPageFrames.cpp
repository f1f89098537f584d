#include "PrescriptionPatientPageFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_PatientAttributes.h"

namespace qor {

bool RegisterPrescriptionPatientPageFrames()
{
    SetPrescriptionFrameMaker(TPrescriptionFrame::PatientAttributes,
                              [](TZVPrescriptionData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                  return new TfrmPrescriptionPatientAttributes(owner);
                              });
    return true;
}

} // namespace qor
