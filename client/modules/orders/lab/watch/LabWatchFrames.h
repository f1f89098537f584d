#pragma once

namespace qor {

// Installs the two lab tracking lists as the lab module's frames of the user's container.
bool RegisterLabWatchFrames();

} // namespace qor
