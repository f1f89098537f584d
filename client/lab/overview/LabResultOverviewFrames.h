#pragma once

namespace qor {

// Installs the result overview as the lab module's result overview frame; true once done.
bool RegisterLabResultOverviewFrames();

} // namespace qor
