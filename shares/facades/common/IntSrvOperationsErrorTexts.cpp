#include "FacadeErrorTexts.h"
#include "IntSrvOperations.h"

namespace qor {

// The texts of the server codes declared in IntSrvOperations.h.
std::span<const FacadeErrorText> IntSrvOperationsErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Pupils' absences.
        {IntSrvFacade::kNotCallersUnitOrUserCode, "A message is sent only in the caller's own name and unit"},
        {IntSrvFacade::kUnknownAddressCode, "The address does not exist"},
    };
    return kTexts;
}

} // namespace qor
