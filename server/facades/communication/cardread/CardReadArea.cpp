#include "ServerArea.h"

#include "CardReadDemoData.h"
#include "CardReadFacadeOperations.h"
#include "CardReadSchema.h"

namespace qor {

ServerArea CardReadArea(const ServerModules&)
{
    return {.migrations = CardReadMigrations, .registerFacades = RegisterCardReadFacade, .addDemoData = AddCardReadDemoData};
}

} // namespace qor
