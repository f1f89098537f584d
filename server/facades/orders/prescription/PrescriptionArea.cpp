/*
 * Hands the server the prescription area as three functions: its migrations, its facade
 * registration and its demo data writer.
 */
#include "ServerArea.h"

#include "PrescSVFacadeOperations.h"
#include "PrescriptionDemoData.h"
#include "PrescriptionSchema.h"

namespace qor {

ServerArea PrescriptionArea(const ServerModules&)
{
    return {.migrations = PrescriptionMigrations,
            .registerFacades = RegisterPrescriptionFacades,
            .addDemoData = AddPrescriptionDemoData};
}

} // namespace qor
