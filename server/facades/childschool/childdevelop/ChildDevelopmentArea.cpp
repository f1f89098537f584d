/*
 * Hands the server the parts that make up the child development area: its migrations, operations
 * and demo data.
 */
#include "ServerArea.h"

#include "ChildDevelopDemoData.h"
#include "ChildDevelopments.h"

namespace qor {

ServerArea ChildDevelopmentArea(const ServerModules&)
{
    return {.migrations = ChildDevelopmentMigrations,
            .registerFacades = RegisterChildDevelopmentFacade,
            .addDemoData = AddChildDevelopmentDemoData};
}

} // namespace qor
