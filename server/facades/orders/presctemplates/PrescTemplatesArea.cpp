/*
 * Bundles the migrations, facade registration and demo data of the template area into one
 * ServerArea; nothing is run here.
 */
#include "ServerArea.h"

#include "PrescTemplatesDemoData.h"
#include "PrescTemplatesFacadeOperations.h"
#include "PrescTemplatesSchema.h"

namespace qor {

ServerArea PrescTemplatesArea(const ServerModules&)
{
    return {.migrations = PrescTemplatesMigrations,
            .registerFacades = RegisterPrescSVTemplatesFacade,
            .addDemoData = AddPrescTemplatesDemoData};
}

} // namespace qor
