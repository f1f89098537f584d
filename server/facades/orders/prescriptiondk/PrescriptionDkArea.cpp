/*
 * Hands the server the Danish prescription area's migrations, facade registration and demo data as
 * functions it can call.
 */
#include "ServerArea.h"

#include "PrescDkDemoData.h"
#include "PrescDkFacadeOperations.h"
#include "PrescDkSchema.h"

namespace qor {

ServerArea PrescriptionDkArea(const ServerModules&)
{
    return {.migrations = PrescriptionDkMigrations,
            .registerFacades = RegisterPrescDkFacade,
            .addDemoData = AddPrescriptionDkDemoData};
}

} // namespace qor
