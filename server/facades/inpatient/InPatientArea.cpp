#include "ServerArea.h"

#include "InPatientStore.h"
#include "ServerModules.h"

namespace qor {

// Attachments of stays take their module from the journal modules' tables.
ServerArea InPatientArea(const ServerModules& modules)
{
    const InPatientModuleOfTable moduleOfTable = modules.JournalModuleOfTable();
    return {.migrations = InPatientMigrations,
            .registerFacades = [moduleOfTable](Dispatcher& dispatcher) { RegisterInPatientFacade(dispatcher, moduleOfTable); },
            .addDemoData = AddInPatientDemoData};
}

} // namespace qor
