#include "ServerArea.h"

#include "SmsDemoData.h"
#include "SmsFacadeOperations.h"
#include "SmsSchema.h"

namespace qor {

ServerArea SmsArea(const ServerModules&)
{
    return {.migrations = SmsMigrations, .registerFacades = RegisterSmsFacade, .addDemoData = AddSmsDemoData};
}

} // namespace qor
