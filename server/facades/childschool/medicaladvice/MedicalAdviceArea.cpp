/*
 * Bundles the medical advice migrations, facade registration and demo data as functions for the
 * server to call.
 */
#include "ServerArea.h"

#include "MedicalAdviceRows.h"

namespace qor {

ServerArea MedicalAdviceArea(const ServerModules&)
{
    return {.migrations = MedicalAdviceMigrations,
            .registerFacades = RegisterMedicalAdviceFacade,
            .addDemoData = AddMedicalAdviceDemoData};
}

} // namespace qor
