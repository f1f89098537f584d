/*
 * Hands the server the measure area's migrations, facade registration and demo data function.
 */
#include "ServerArea.h"

#include "MeasureDemoData.h"
#include "MeasureRows.h"

namespace qor {

ServerArea MeasureArea(const ServerModules&)
{
    return {.migrations = MeasureMigrations, .registerFacades = RegisterMeasureFacade, .addDemoData = AddMeasureDemoData};
}

} // namespace qor
