/*
 * Describes the journal area to the server through its migrations and facade registration.
 */
#include "ServerArea.h"

#include "JournalFacadeOperations.h"
#include "JournalSchema.h"
#include "ServerModules.h"

namespace qor {

ServerArea JournalArea(const ServerModules& modules)
{
    // Copied so the lambda doesn't depend on the lifetime of modules.
    const QList<DataRowModule> journalModules = modules.journalModules;
    return {.migrations = JournalMigrations,
            .registerFacades = [journalModules](Dispatcher& dispatcher) { RegisterJournalFacade(dispatcher, journalModules); }};
}

} // namespace qor
