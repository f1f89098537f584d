#pragma once

#include "ModuleIds.h"

#include <QList>

namespace qor {

class TZVParty;

// The ids of the party's data modules that send their rows as messages; none without a party.
QList<TModuleID> SendingModules(const TZVParty* party);

} // namespace qor
