#pragma once

namespace qor {

// Installs the settings page as the prescription module's settings frame; true once done.
bool RegisterPrescriptionSettingsPageFrames();

} // namespace qor
