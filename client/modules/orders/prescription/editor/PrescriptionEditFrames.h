#pragma once

namespace qor {

// Installs the edit frame as the prescription module's frame for new and edited prescriptions.
bool RegisterPrescriptionEditFrames();

} // namespace qor
