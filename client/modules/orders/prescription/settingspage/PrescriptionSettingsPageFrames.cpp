/*
 * Makes TZVPrescriptionSettingsFrame the class registered under the Settings key of the
 * prescription frame makers.
 */
#include "PrescriptionSettingsPageFrames.h"

#include "PrescriptionFrames.h"
#include "Prescription_Settings.h"

namespace qor {

bool RegisterPrescriptionSettingsPageFrames()
{
    PrescriptionFrameMakers::SetClass<TZVPrescriptionSettingsFrame>(TPrescriptionFrame::Settings);
    return true;
}

} // namespace qor
