/*
 * Makes TZVLabSettingsFrame the class created for the lab module's Settings frame.
 */
#include "LabSettingsPageFrames.h"

#include "LabFrames.h"
#include "Lab_Settings.h"

namespace qor {

bool RegisterLabSettingsPageFrames()
{
    LabFrameMakers::SetClass<TZVLabSettingsFrame>(TLabFrame::Settings);
    return true;
}

} // namespace qor
