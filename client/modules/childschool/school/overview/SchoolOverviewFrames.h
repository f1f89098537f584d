#pragma once

namespace qor {

// Installs the makers of the class administration module's overviews, class note frames, pupil
// search page and mini panels; called at start.
bool RegisterSchoolOverviewFrames();

} // namespace qor
