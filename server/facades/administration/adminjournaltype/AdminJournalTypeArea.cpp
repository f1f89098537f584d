/*
 * Gives the server this area's migrations and the function that registers its operations.
 */
#include "ServerArea.h"

#include "AdminJournalTypeStore.h"

namespace qor {

ServerArea AdminJournalTypeArea(const ServerModules&)
{
    return {.migrations = AdminJournalTypeMigrations, .registerFacades = RegisterAdminJournalTypeFacade};
}

} // namespace qor
