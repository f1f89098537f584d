#pragma once

namespace qor {

// Installs the status module's overview; true.
bool RegisterStatusOverviewFrames();

} // namespace qor
