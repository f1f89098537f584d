/*
 * Gives the server the optometry demo data, with no facade registration.
 */
#include "ServerArea.h"

#include "Optometries.h"

namespace qor {

ServerArea OptometryArea(const ServerModules&)
{
    return {.addDemoData = AddOptometryDemoData};
}

} // namespace qor
