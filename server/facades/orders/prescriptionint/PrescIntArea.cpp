/*
 * Names the entry points of two server areas: prescriptions with migrations, facade and demo data,
 * and the administrator's drug lists with a facade only.
 */
#include "ServerArea.h"

#include "AdminPrescListOperations.h"
#include "PrescIntDemoData.h"
#include "PrescIntFacadeOperations.h"
#include "PrescIntSchema.h"

namespace qor {

ServerArea PrescIntArea(const ServerModules&)
{
    return {.migrations = PrescIntMigrations, .registerFacades = RegisterPrescIntFacade, .addDemoData = AddPrescIntDemoData};
}

ServerArea AdminPrescListArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminPrescListFacade};
}

} // namespace qor
