/*
 * Bundles migrations and demo data of two areas for the server; ClassAdminArea also registers the
 * facade, while SchoolArea leaves that member at its default.
 */
#include "ServerArea.h"

#include "ClassAdminDemoData.h"
#include "ClassAdminFacadeOperations.h"
#include "ClassAdminSchema.h"

namespace qor {

ServerArea ClassAdminArea(const ServerModules&)
{
    return {.migrations = ClassAdminMigrations,
            .registerFacades = RegisterClassAdminFacade,
            .addDemoData = AddClassAdminDemoData};
}

ServerArea SchoolArea(const ServerModules&)
{
    return {.migrations = SchoolMigrations, .addDemoData = AddSchoolDemoData};
}

} // namespace qor
