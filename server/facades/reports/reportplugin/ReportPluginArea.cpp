/*
 * Describes two server areas: the first brings migrations, the facade and its demo data, the
 * second only demo rows that build on the economy's.
 */
#include "ServerArea.h"

#include "EconomyPluginDemoData.h"
#include "ReportPluginDemoData.h"
#include "ReportPluginFacadeOperations.h"
#include "ReportPluginSchema.h"

namespace qor {

ServerArea ReportPluginArea(const ServerModules&)
{
    return {.migrations = ReportPluginMigrations,
            .registerFacades = RegisterReportPluginFacade,
            .addDemoData = AddReportPluginDemoData};
}

ServerArea EconomyPluginReportArea(const ServerModules&)
{
    return {.addDemoData = AddEconomyPluginDemoData};
}

} // namespace qor
