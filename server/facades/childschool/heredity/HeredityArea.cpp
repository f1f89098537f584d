/*
 * Hooks the heredity demo data into the server; the modules go unused.
 */
#include "ServerArea.h"

#include "Heredities.h"

namespace qor {

ServerArea HeredityArea(const ServerModules&)
{
    return {.addDemoData = AddHeredityDemoData};
}

} // namespace qor
