/*
 * Bundles the accident area's migrations, facade registration and demo data for the server.
 */
#include "ServerArea.h"

#include "AccidentDemoData.h"
#include "AccidentRows.h"

namespace qor {

ServerArea AccidentArea(const ServerModules&)
{
    return {.migrations = AccidentMigrations, .registerFacades = RegisterAccidentFacade, .addDemoData = AddAccidentDemoData};
}

} // namespace qor
