/*
 * Bundles the health issue migrations, facade registration and demo data into one ServerArea,
 * needing nothing from the ServerModules.
 */
#include "ServerArea.h"

#include "HealthIssueDemoData.h"
#include "HealthIssueFacadeOperations.h"
#include "HealthIssueSchema.h"

namespace qor {

ServerArea HealthIssueArea(const ServerModules&)
{
    return {.migrations = HealthIssueMigrations,
            .registerFacades = RegisterHealthIssueFacades,
            .addDemoData = AddHealthIssueDemoData};
}

} // namespace qor
