/*
 * Registers a maker for the dose-change frame that passes on only the owner; the data module and
 * the command reach the frame through its setters afterwards.
 */
#include "DoseChangeDkFrames.h"

#include "FramePrescriptionDkDoseCh.h"
#include "PrescriptionDkFrames.h"

namespace qor {

bool RegisterPrescriptionDkDoseChangeFrames()
{
    PrescriptionDkFrameMakers::Set(TPrescriptionDkFrame::DoseChange,
                                   [](TZVPrescriptionDkData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                       return new TfrmPrescriptionDkDoseCh(owner);
                                   });
    return true;
}

} // namespace qor
