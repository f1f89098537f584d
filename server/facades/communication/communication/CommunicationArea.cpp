#include "ServerArea.h"

#include "CommunicationDemoData.h"
#include "CommunicationFacadeOperations.h"
#include "CommunicationSchema.h"
#include "ServerModules.h"

namespace qor {

// The to-send list knows every module whose rows a module sends: documents and lab orders too.
ServerArea CommunicationArea(const ServerModules& modules)
{
    return {.migrations = CommunicationMigrations,
            .registerFacades = RegisteringWith(RegisterCommunicationFacade, modules.journalModules)};
}

// The demo's received messages come after the laboratories are registered, so their results come
// from register senders.
ServerArea CommunicationDemoArea(const ServerModules&)
{
    return {.addDemoData = AddCommunicationDemoData};
}

} // namespace qor
