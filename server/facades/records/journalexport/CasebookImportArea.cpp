/*
 * Joins the casebook import tables and the journal export facade, registered with the casebook
 * engines, into one server area.
 */
#include "ServerArea.h"

#include "CasebookTransfer.h"
#include "JournalExportOperations.h"
#include "ServerModules.h"

namespace qor {

ServerArea CasebookImportArea(const ServerModules& modules)
{
    return {.migrations = CasebookImportMigrations,
            .registerFacades = RegisteringWith(RegisterJournalExportFacade, modules.casebookEngines)};
}

} // namespace qor
