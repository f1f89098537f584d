#pragma once

#include "ModuleCommands.h"
#include "ModuleIds.h"
#include "ViewStates.h"

#include <QList>
#include <QString>
#include <utility>

namespace qor {

// The text of an address module command with named integer parameters.
QString AddressCommandText(TModuleCommand command, TViewState viewState = TViewState::vsNone,
                           const QList<std::pair<QString, int>>& params = {});

} // namespace qor
