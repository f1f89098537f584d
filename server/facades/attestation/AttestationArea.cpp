#include "ServerArea.h"

#include "AttestationFacadeOperations.h"
#include "ServerModules.h"

namespace qor {

// The attestation worklist lists the entries of every data-row module.
ServerArea AttestationArea(const ServerModules& modules)
{
    const QList<DataRowModule> dataRowModules = modules.DataRowModules();
    return {.registerFacades =
                [dataRowModules](Dispatcher& dispatcher) { RegisterAttestationFacade(dispatcher, dataRowModules); },
            .addDemoData = AddAttestationDemoData};
}

} // namespace qor
