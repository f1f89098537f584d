/*
 * Bundles the absence facade's migrations, operations and demo data as one server area; the
 * modules are not needed.
 */
#include "ServerArea.h"

#include "AbsenceDemoData.h"
#include "AbsenceFacadeOperations.h"
#include "AbsenceSchema.h"

namespace qor {

ServerArea AbsenceArea(const ServerModules&)
{
    return {.migrations = AbsenceMigrations, .registerFacades = RegisterAbsenceFacade, .addDemoData = AddAbsenceDemoData};
}

} // namespace qor
