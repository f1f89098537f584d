/*
 * Offers the server this area's demo data; other ServerArea members keep their defaults.
 */
#include "ServerArea.h"

#include "Audiometries.h"

namespace qor {

ServerArea AudiometryArea(const ServerModules&)
{
    return {.addDemoData = AddAudiometryDemoData};
}

} // namespace qor
