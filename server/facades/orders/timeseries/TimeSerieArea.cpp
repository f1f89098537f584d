/*
 * Joins the time series migrations, facade registration and demo data into the one ServerArea
 * value for this area.
 */
#include "ServerArea.h"

#include "TimeSerieDemoData.h"
#include "TimeSerieFacadeOperations.h"
#include "TimeSerieSchema.h"

namespace qor {

ServerArea TimeSerieArea(const ServerModules&)
{
    return {.migrations = TimeSerieMigrations, .registerFacades = RegisterTimeSerieFacade, .addDemoData = AddTimeSerieDemoData};
}

} // namespace qor
