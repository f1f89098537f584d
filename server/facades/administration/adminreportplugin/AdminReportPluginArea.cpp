/*
 * Describes two server areas for plug-in reports: one with the report columns and the facade, one
 * with the access level links and their demo rows.
 */
#include "ServerArea.h"

#include "AdminReportPluginDemoData.h"
#include "AdminReportPluginOperations.h"

namespace qor {

ServerArea AdminReportPluginArea(const ServerModules&)
{
    return {.migrations = AdminReportPluginMigrations, .registerFacades = RegisterAdminReportPluginFacade};
}

ServerArea AdminReportPluginAccessArea(const ServerModules&)
{
    return {.migrations = AdminReportPluginAccessMigrations, .addDemoData = AddAdminReportPluginAccessDemoData};
}

} // namespace qor
