/*
 * Bundles the group migrations, facade registration and demo data into one server area descriptor.
 */
#include "ServerArea.h"

#include "GroupDemoData.h"
#include "GroupFacadeOperations.h"
#include "GroupSchema.h"

namespace qor {

ServerArea GroupArea(const ServerModules&)
{
    return {.migrations = GroupMigrations, .registerFacades = RegisterGroupFacade, .addDemoData = AddGroupDemoData};
}

} // namespace qor
