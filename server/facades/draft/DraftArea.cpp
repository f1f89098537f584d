#include "ServerArea.h"

#include "DraftFacadeOperations.h"
#include "ServerModules.h"

namespace qor {

// The draft worklist lists the entries of every data-row module.
ServerArea DraftArea(const ServerModules& modules)
{
    const QList<DataRowModule> dataRowModules = modules.DataRowModules();
    return {.registerFacades = [dataRowModules](Dispatcher& dispatcher) { RegisterDraftFacade(dispatcher, dataRowModules); },
            .addDemoData = AddDraftDemoData};
}

} // namespace qor
