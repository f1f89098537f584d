#pragma once

#include "PluginDemoRows.h"

namespace qor {

class Database;

// The demo's casebook printout libraries, registered by the program that builds them.
PluginDemoRows& ExternalPrintoutDemoPlugins();

// The registered demo printouts; the number of rows added.
int AddExternalPrintoutDemoData(Database& database);

} // namespace qor
