/*
 * Hands the server this area's migrations and the registration of its facade.
 */
#include "ServerArea.h"

#include "AdminInPatientOperations.h"

namespace qor {

ServerArea AdminInPatientArea(const ServerModules&)
{
    return {.migrations = AdminInPatientMigrations, .registerFacades = RegisterAdminInPatientFacade};
}

} // namespace qor
