#pragma once

#include "ReportDemoPlugin.h"

namespace qor {

// The demo summation export plug-in as built in the tree, with its signature by the demo key;
// empty when the program was built without it.
ReportDemoPlugin BuiltSummationExportPlugin();

} // namespace qor
