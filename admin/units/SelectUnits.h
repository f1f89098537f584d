#pragma once

#include "ZVAddItems.h"

namespace qor {

// "Select unit": the units not in units; on OK units holds the chosen ones (alphabetical).
bool SelectUnits(const QString& ticket, const QString& serverName, TNamedIds& units, bool multiSelect);

} // namespace qor
