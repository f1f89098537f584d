/*
 * Bundles the journal's migrations and its facade registration, which receives the journal
 * modules, into one ServerArea.
 */
#include "ServerArea.h"

#include "JournalFacadeOperations.h"
#include "JournalSchema.h"
#include "ServerModules.h"

namespace qor {

ServerArea JournalArea(const ServerModules& modules)
{
    return {.migrations = JournalMigrations, .registerFacades = RegisteringWith(RegisterJournalFacade, modules.journalModules)};
}

} // namespace qor
