/*
 * Describes two server areas as data: one brings migrations, facades and demo data, the other demo
 * data alone, with its remaining members left at their defaults.
 */
#include "ServerArea.h"

#include "ReportPluginDemoData.h"
#include "ReportPluginFacadeOperations.h"
#include "ReportPluginSchema.h"
#include "SummationExportDemoData.h"

namespace qor {

ServerArea ReportPluginArea(const ServerModules&)
{
    return {.migrations = ReportPluginMigrations,
            .registerFacades = RegisterReportPluginFacade,
            .addDemoData = AddReportPluginDemoData};
}

ServerArea SummationExportArea(const ServerModules&)
{
    return {.addDemoData = AddSummationExportDemoData};
}

} // namespace qor
