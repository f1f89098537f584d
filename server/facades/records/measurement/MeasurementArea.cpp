/*
 * Bundles the measurement migrations, the facade registration and the demo data writer into one
 * ServerArea for the server.
 */
#include "ServerArea.h"

#include "MeasurementDemoData.h"
#include "MeasurementFacadeOperations.h"
#include "MeasurementRows.h"

namespace qor {

ServerArea MeasurementArea(const ServerModules&)
{
    return {.migrations = MeasurementMigrations,
            .registerFacades = RegisterMeasurementFacade,
            .addDemoData = AddMeasurementDemoData};
}

} // namespace qor
