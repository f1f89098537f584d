#pragma once

namespace qor {

// Installs the result and order overviews as the lab module's overview frames; true once done.
bool RegisterLabOverviewFrames();

} // namespace qor
