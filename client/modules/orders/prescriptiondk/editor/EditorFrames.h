#pragma once

namespace qor {

// Installs the Danish prescription editor as the module's edit frame.
bool RegisterPrescriptionDkEditorFrames();

} // namespace qor
