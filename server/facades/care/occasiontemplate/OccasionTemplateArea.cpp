/*
 * Bundles the occasion templates' migrations, facade registration and demo data into one
 * ServerArea value.
 */
#include "ServerArea.h"

#include "OccasionTemplates.h"

namespace qor {

ServerArea OccasionTemplateArea(const ServerModules&)
{
    return {.migrations = OccasionTemplateMigrations,
            .registerFacades = RegisterOccasionTemplateFacade,
            .addDemoData = AddOccasionTemplateDemoData};
}

} // namespace qor
