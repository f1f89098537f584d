/*
 * Ties the incident migrations and facade into one server area, without demo data.
 */
#include "ServerArea.h"

#include "IncidentFacadeOperations.h"

namespace qor {

ServerArea IncidentArea(const ServerModules&)
{
    return {.migrations = IncidentMigrations, .registerFacades = RegisterIncidentFacade};
}

} // namespace qor
