/*
 * Bundles this area's migrations and facade registration; the server modules go unused.
 */
#include "ServerArea.h"

#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"

namespace qor {

ServerArea FrameSetArea(const ServerModules&)
{
    return {.migrations = FrameSetMigrations, .registerFacades = RegisterFrameSetFacade};
}

} // namespace qor
