/*
 * Plugs the short dosage facade into the server, with no migrations.
 */
#include "ServerArea.h"

#include "AdminDrugDosageOperations.h"

namespace qor {

ServerArea AdminDrugDosageArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminDrugDosageFacade};
}

} // namespace qor
