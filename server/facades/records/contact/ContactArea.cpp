/*
 * Bundles the contact migrations, facade registration and demo rows into one server area; the
 * modules argument is unused.
 */
#include "ServerArea.h"

#include "ContactDemoData.h"
#include "ContactRows.h"

namespace qor {

ServerArea ContactArea(const ServerModules&)
{
    return {.migrations = ContactMigrations, .registerFacades = RegisterContactFacade, .addDemoData = AddContactDemoData};
}

} // namespace qor
