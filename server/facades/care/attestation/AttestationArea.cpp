#include "ServerArea.h"

#include "AttestationFacadeOperations.h"
#include "ServerModules.h"

namespace qor {

// The attestation worklist lists the entries of every data-row module.
ServerArea AttestationArea(const ServerModules& modules)
{
    return {.registerFacades = RegisteringWith(RegisterAttestationFacade, modules.DataRowModules()),
            .addDemoData = AddAttestationDemoData};
}

} // namespace qor
