#include "ServerArea.h"

#include "InPatientStore.h"
#include "ServerModules.h"

namespace qor {

// Attachments of stays take their module from the journal modules' tables.
ServerArea InPatientArea(const ServerModules& modules)
{
    return {.migrations = InPatientMigrations,
            .registerFacades = RegisteringWith(RegisterInPatientFacade, modules.JournalModuleOfTable()),
            .addDemoData = AddInPatientDemoData};
}

} // namespace qor
