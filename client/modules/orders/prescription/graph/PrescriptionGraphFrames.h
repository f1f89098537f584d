#pragma once

namespace qor {

// Installs the medication graph as the prescription module's graph frame; true once done.
bool RegisterPrescriptionGraphFrames();

} // namespace qor
