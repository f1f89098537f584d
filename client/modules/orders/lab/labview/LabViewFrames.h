#pragma once

namespace qor {

// Installs the lab view as the lab module's view frame; true once done.
bool RegisterLabViewFrames();

} // namespace qor
