/*
 * Bundles the functions for the attention migrations, facade registration and demo data into one
 * ServerArea.
 */
#include "ServerArea.h"

#include "AttentionDemoData.h"
#include "AttentionFacadeOperations.h"

namespace qor {

ServerArea AttentionArea(const ServerModules&)
{
    return {.migrations = AttentionMigrations, .registerFacades = RegisterAttentionFacade, .addDemoData = AddAttentionDemoData};
}

} // namespace qor
