#pragma once

#include "PluginDemoRows.h"

namespace qor {

class DemoWriter;

// Keeps the built library as the bill validation library the demo's bills are validated by,
// unless a library is kept already; nothing when the program was built without it.
void EnsureDemoValidationLibrary(DemoWriter& rows, const SignedDemoLibrary& built);

// The plug-in rows of the Danish economy's demo (the bill validation library its bills are
// validated by), registered by the program that builds the plug-in; AddEDkDemoData adds them first.
PluginDemoRows& EDkDemoPlugins();

} // namespace qor
