/*
 * Hands the server the economy's migrations, facade registration and demo data, with further demo
 * data as another area.
 */
#include "ServerArea.h"

#include "EconomyStore.h"

namespace qor {

ServerArea EconomyArea(const ServerModules&)
{
    return {.migrations = EconomyMigrations, .registerFacades = RegisterEconomyFacade, .addDemoData = AddEconomyDemoData};
}

ServerArea FurtherEconomyArea(const ServerModules&)
{
    return {.addDemoData = AddFurtherEconomyDemoData};
}

} // namespace qor
