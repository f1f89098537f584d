#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminATCCodeFacade.h.
std::span<const FacadeErrorText> AdminATCCodeFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1343, "The ATC code must be stated"},
        {1344, "The ATC code is already in the register"},
    };
    return kTexts;
}

} // namespace qor
