#pragma once

namespace qor {

// Installs the "Change dosage" frame as the prescription module's dose-change frame.
bool RegisterPrescriptionDoseChangeFrames();

} // namespace qor
