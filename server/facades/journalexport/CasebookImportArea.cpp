/*
 * Describes the casebook import area to the server through its migrations and facade registration.
 */
#include "ServerArea.h"

#include "CasebookTransfer.h"
#include "JournalExportOperations.h"
#include "ServerModules.h"

namespace qor {

ServerArea CasebookImportArea(const ServerModules& modules)
{
    // Copied so the registration lambda doesn't depend on the lifetime of modules.
    const QList<DataRowEngine> casebookEngines = modules.casebookEngines;
    return {.migrations = CasebookImportMigrations, .registerFacades = [casebookEngines](Dispatcher& dispatcher) {
                RegisterJournalExportFacade(dispatcher, casebookEngines);
            }};
}

} // namespace qor
