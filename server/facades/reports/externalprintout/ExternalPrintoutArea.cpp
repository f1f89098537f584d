/*
 * Describes two server areas as data: the printouts bring migrations, facades and demo data, while
 * the pupil import brings demo data alone and leaves the other members at their defaults.
 */
#include "ServerArea.h"

#include "ExternalPrintoutDemoData.h"
#include "ExternalPrintoutFacadeOperations.h"
#include "ExternalPrintoutSchema.h"
#include "PupilImportDemoData.h"

namespace qor {

ServerArea ExternalPrintoutArea(const ServerModules&)
{
    return {.migrations = ExternalPrintoutMigrations,
            .registerFacades = RegisterExternalPrintoutFacade,
            .addDemoData = AddExternalPrintoutDemoData};
}

ServerArea PupilImportArea(const ServerModules&)
{
    return {.addDemoData = AddPupilImportDemoData};
}

} // namespace qor
