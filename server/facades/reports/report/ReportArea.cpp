/*
 * Describes two server areas: reports bring migrations, facade calls and demo data, while the
 * administrator area brings facade calls alone.
 */
#include "ServerArea.h"

#include "AdminReportOperations.h"
#include "ReportDemoData.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"

namespace qor {

ServerArea ReportArea(const ServerModules&)
{
    return {.migrations = ReportMigrations, .registerFacades = RegisterReportFacade, .addDemoData = AddReportDemoData};
}

ServerArea AdminReportArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminReportFacade};
}

} // namespace qor
