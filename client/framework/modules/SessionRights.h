#pragma once

#include "InstalledService.h"

namespace qor {

class TZVUserRights;

// The rights of the session in progress; nullptr while none is installed.
inline TZVUserRights* SessionUserRights()
{
    return InstalledService<TZVUserRights>::Get();
}

// Installs the session's rights for the whole process (the main window at login); nullptr removes
// them. The caller keeps ownership and keeps the rights alive while they are installed.
inline void InstallSessionUserRights(TZVUserRights* rights)
{
    InstalledService<TZVUserRights>::Install(rights);
}

} // namespace qor
