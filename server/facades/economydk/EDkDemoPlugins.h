#pragma once

#include "PluginDemoRows.h"

namespace qor {

// The plug-in rows of the Danish economy's demo (the bill validation library its bills are
// validated by), registered by the program that builds the plug-in; AddEDkDemoData adds them first.
PluginDemoRows& EDkDemoPlugins();

} // namespace qor
