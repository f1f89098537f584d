#pragma once

namespace qor {

// Installs the overview and the mini panels as the prescription module's frames; true once done.
bool RegisterPrescriptionOverviewFrames();

} // namespace qor
