/*
 * Gives the server this area's facade registrations and demo data, without migrations.
 */
#include "ServerArea.h"

#include "AdminJournalBindingOperations.h"

namespace qor {

ServerArea AdminJournalBindingArea(const ServerModules&)
{
    return {.registerFacades = RegisterAdminJournalBindingFacades, .addDemoData = AddAdminJournalBindingDemoData};
}

} // namespace qor
