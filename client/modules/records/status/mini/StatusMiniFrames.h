#pragma once

namespace qor {

// Installs the status module's mini panel and the dialog that places one; true.
bool RegisterStatusMiniFrames();

} // namespace qor
