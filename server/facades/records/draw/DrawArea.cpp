/*
 * Hands the server the drawing records' migrations, facade registration and demo data as one area.
 */
#include "ServerArea.h"

#include "DrawDemoData.h"
#include "DrawFacadeOperations.h"
#include "DrawRows.h"

namespace qor {

ServerArea DrawArea(const ServerModules&)
{
    return {.migrations = DrawMigrations, .registerFacades = RegisterDrawFacade, .addDemoData = AddDrawDemoData};
}

} // namespace qor
