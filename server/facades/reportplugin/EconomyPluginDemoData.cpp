/*
 * Keeps one process-wide registry of economy demo plug-ins and writes its rows through a single
 * DemoWriter, whose count is returned.
 */
#include "EconomyPluginDemoData.h"

#include "DemoWriter.h"

namespace qor {

PluginDemoRows& EconomyPluginDemoPlugins()
{
    static PluginDemoRows plugins;
    return plugins;
}

int AddEconomyPluginDemoData(Database& database)
{
    DemoWriter rows(database);
    EconomyPluginDemoPlugins().AddTo(rows);
    return rows.Added();
}

} // namespace qor
