#pragma once

namespace qor {

// Installs the patient card page as the prescription module's patient attributes frame; true once done.
bool RegisterPrescriptionPatientPageFrames();

} // namespace qor
