#pragma once

namespace qor {

// Installs the settings page as the lab module's settings frame; true once done.
bool RegisterLabSettingsPageFrames();

} // namespace qor
