/*
 * Joins the term migrations and the AdminTerm registration into one server area.
 */
#include "ServerArea.h"

#include "AdminTermFacadeOperations.h"
#include "TermSchema.h"

namespace qor {

ServerArea TermArea(const ServerModules&)
{
    return {.migrations = TermMigrations, .registerFacades = RegisterAdminTermFacade};
}

} // namespace qor
