#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in IntSrvOperations.h.
std::span<const FacadeErrorText> IntSrvOperationsErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Pupils' absences.
        {895, "A message is sent only in the caller's own name and unit"},
        {896, "The address does not exist"},
    };
    return kTexts;
}

} // namespace qor
