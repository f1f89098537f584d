/*
 * Holds the registered demo printout rows in a function-local static, built at first use, and
 * writes them to a database.
 */
#include "ExternalPrintoutDemoData.h"

#include "DemoWriter.h"

namespace qor {

PluginDemoRows& ExternalPrintoutDemoPlugins()
{
    static PluginDemoRows plugins;
    return plugins;
}

int AddExternalPrintoutDemoData(Database& database)
{
    DemoWriter rows(database);
    ExternalPrintoutDemoPlugins().AddTo(rows);
    return rows.Added();
}

} // namespace qor
