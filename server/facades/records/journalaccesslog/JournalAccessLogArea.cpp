/*
 * Bundles the migrations, facade registration and demo data of the two log facades into one
 * ServerArea apiece. The functions are named here, not called, so building an area touches neither
 * database nor dispatcher.
 */
#include "ServerArea.h"

#include "AdminJournalAccessLogOperations.h"
#include "JournalAccessLogDemoData.h"
#include "JournalAccessLogOperations.h"
#include "JournalAccessLogSchema.h"

namespace qor {

ServerArea JournalAccessLogArea(const ServerModules&)
{
    return {.migrations = JournalAccessLogMigrations,
            .registerFacades = RegisterJournalAccessLogFacade,
            .addDemoData = AddJournalAccessLogDemoData};
}

ServerArea AdminJournalAccessLogArea(const ServerModules&)
{
    return {.migrations = AdminJournalAccessLogMigrations,
            .registerFacades = RegisterAdminJournalAccessLogFacade,
            .addDemoData = AddAdminJournalAccessLogDemoData};
}

} // namespace qor
