/*
 * Keeps one process-wide registry of plug-in rows and writes them to a database.
 */
#include "EconomyPluginDemoData.h"

namespace qor {

PluginDemoRows& EconomyPluginDemoPlugins()
{
    static PluginDemoRows plugins;
    return plugins;
}

int AddEconomyPluginDemoData(Database& database)
{
    return EconomyPluginDemoPlugins().AddTo(database);
}

} // namespace qor
