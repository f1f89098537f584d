/*
 * Ties the ATC code register to the server: one area brings the migrations, the reading facade and
 * the demo data, the administration area a facade alone.
 */
#include "ServerArea.h"

#include "AdminAtcCodeOperations.h"
#include "AtcCodeDemoData.h"
#include "AtcCodeFacadeOperations.h"
#include "AtcCodeSchema.h"

namespace qor {

ServerArea AtcCodeArea(const ServerModules&)
{
    return {.migrations = AtcCodeMigrations, .registerFacades = RegisterAtcCodeFacade, .addDemoData = AddAtcCodeDemoData};
}

ServerArea AdminAtcCodeArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminAtcCodeFacade};
}

} // namespace qor
