#include "ServerArea.h"

#include "MailDemoData.h"
#include "MailStore.h"
#include "ServerModules.h"

namespace qor {

// Links of mail take their module from the journal modules' tables.
ServerArea MailArea(const ServerModules& modules)
{
    const MailModuleOfTable moduleOfTable = modules.JournalModuleOfTable();
    return {.migrations = MailMigrations,
            .registerFacades = RegisteringWith(RegisterMailFacade, moduleOfTable),
            .addDemoData = [moduleOfTable](Database& database) { AddMailDemoData(database, moduleOfTable); }};
}

} // namespace qor
