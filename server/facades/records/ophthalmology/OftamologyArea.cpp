/*
 * Hands the server the ophthalmology term-list facade and demo data together.
 */
#include "ServerArea.h"

#include "Oftamologies.h"

namespace qor {

ServerArea OftamologyArea(const ServerModules&)
{
    return {.registerFacades = RegisterOftamologyFacade, .addDemoData = AddOftamologyDemoData};
}

} // namespace qor
