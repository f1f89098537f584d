/*
 * Hooks the sick list facade and its demo data into the server.
 */
#include "ServerArea.h"

#include "SickListDemoData.h"
#include "SickLists.h"

namespace qor {

ServerArea SickListArea(const ServerModules&)
{
    return {.registerFacades = RegisterSickListFacade, .addDemoData = AddSickListDemoData};
}

} // namespace qor
