/*
 * Hands the server the address area's migrations, facade registration and demo data in one
 * ServerArea.
 */
#include "ServerArea.h"

#include "AddressDemoData.h"
#include "AddressFacadeOperations.h"
#include "AddressSchema.h"

namespace qor {

ServerArea AddressArea(const ServerModules&)
{
    return {.migrations = AddressMigrations, .registerFacades = RegisterAddressFacade, .addDemoData = AddAddressDemoData};
}

} // namespace qor
