/*
 * Offers the nutrition demo data as a server area, which needs none of the server modules.
 */
#include "ServerArea.h"

#include "Nutritions.h"

namespace qor {

ServerArea NutritionArea(const ServerModules&)
{
    return {.addDemoData = AddNutritionDemoData};
}

} // namespace qor
