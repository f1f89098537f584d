#pragma once

namespace qor {

// Installs the prescription view as the prescription module's view frame; true once done.
bool RegisterPrescriptionViewFrames();

} // namespace qor
