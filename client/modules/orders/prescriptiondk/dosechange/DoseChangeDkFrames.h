#pragma once

namespace qor {

// Installs "Change dosage" as the Danish prescription module's dose-change frame.
bool RegisterPrescriptionDkDoseChangeFrames();

} // namespace qor
