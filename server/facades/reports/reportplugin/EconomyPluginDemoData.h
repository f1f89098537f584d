#pragma once

#include "PluginDemoRows.h"

namespace qor {

class Database;

// The demo's plug-in reports that build on the economy's demo data (a file export of a module
// naming the plug-in, say), registered by the program that builds the plug-ins.
PluginDemoRows& EconomyPluginDemoPlugins();

// Adds the registered rows once the economy demo data is there. Rows that exist already are left
// alone. Returns the number of rows it added.
int AddEconomyPluginDemoData(Database& database);

} // namespace qor
