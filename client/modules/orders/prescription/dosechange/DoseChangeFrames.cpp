/*
 * Registers a maker that builds a TfrmPrescritionDoseCh for the dose-change entry, ignoring the
 * module data and the open command it is handed.
 */
#include "DoseChangeFrames.h"

#include "FramePrescriptionDoseCh.h"
#include "PrescriptionFrames.h"

namespace qor {

bool RegisterPrescriptionDoseChangeFrames()
{
    PrescriptionFrameMakers::Set(TPrescriptionFrame::DoseChange,
                                 [](TZVPrescriptionData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                                     return new TfrmPrescritionDoseCh(owner);
                                 });
    return true;
}

} // namespace qor
