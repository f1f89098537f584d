#pragma once

namespace qor {

// Installs the status module's table; true.
bool RegisterStatusTableFrames();

} // namespace qor
