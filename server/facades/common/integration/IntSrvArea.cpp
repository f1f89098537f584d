/*
 * Ties the integration server's migrations, facade and demo data into one server area.
 */
#include "ServerArea.h"

#include "IntSrvDemoData.h"
#include "IntSrvFacadeOperations.h"

namespace qor {

ServerArea IntSrvArea(const ServerModules&)
{
    return {.migrations = IntSrvMigrations, .registerFacades = RegisterIntSrvFacade, .addDemoData = AddIntSrvDemoData};
}

} // namespace qor
