#include "ServerArea.h"

#include "DocumentClinicalValues.h"

namespace qor {

// The documents' reads of the diagnoses and measurements.
ServerArea DocumentClinicalArea(const ServerModules&)
{
    return {.registerFacades = RegisterDocumentClinicalFacade};
}

} // namespace qor
