/*
 * Binds TZVPrescriptionSettingsFrame to the Settings frame slot when its one function is called,
 * always returning true.
 */
#include "PrescriptionSettingsPageFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_Settings.h"

namespace qor {

bool RegisterPrescriptionSettingsPageFrames()
{
    SetPrescriptionFrameClass<TZVPrescriptionSettingsFrame>(TPrescriptionFrame::Settings);
    return true;
}

} // namespace qor
