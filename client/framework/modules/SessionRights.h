#pragma once

namespace qor {

class TZVUserRights;

// The rights of the session in progress; nullptr while none is installed.
TZVUserRights* SessionUserRights();

// Installs the session's rights for the whole process (the main window at login); nullptr removes
// them. The caller keeps ownership and keeps the rights alive while they are installed.
void InstallSessionUserRights(TZVUserRights* rights);

} // namespace qor
