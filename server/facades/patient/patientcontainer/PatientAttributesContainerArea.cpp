/*
 * Builds a ServerArea from the facade registration alone, needing nothing from the modules.
 */
#include "ServerArea.h"

#include "PatientAttributesContainerFacadeOperations.h"

namespace qor {

ServerArea PatientAttributesContainerArea(const ServerModules&)
{
    return {.registerFacades = RegisterPatientAttributesContainerFacade};
}

} // namespace qor
