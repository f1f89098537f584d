#include "ServerArea.h"

#include "DraftFacadeOperations.h"
#include "ServerModules.h"

namespace qor {

// The draft worklist lists the entries of every data-row module.
ServerArea DraftArea(const ServerModules& modules)
{
    return {.registerFacades = RegisteringWith(RegisterDraftFacade, modules.DataRowModules()), .addDemoData = AddDraftDemoData};
}

} // namespace qor
