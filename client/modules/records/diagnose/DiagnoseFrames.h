#pragma once

namespace qor {

// Installs the makers of the diagnosis overview, view and mini panels; true.
bool RegisterDiagnoseFrames();

} // namespace qor
