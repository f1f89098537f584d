#pragma once

#include "ModuleIds.h"

namespace qor {

// Casebook journal modules (ids below 100) keep journal rows, which obey the party's AllowNew and
// AllowEdit; every other module is free of them.
inline bool IsJournalModule(TModuleID id)
{
    return ModuleIDToInt(id) < 100;
}

} // namespace qor
