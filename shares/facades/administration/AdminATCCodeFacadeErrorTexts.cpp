#include "FacadeErrorTexts.h"
#include "AdminATCCodeFacade.h"

namespace qor {

// The texts of the server codes declared in AdminATCCodeFacade.h.
std::span<const FacadeErrorText> AdminATCCodeFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminATCCodeFacade::kAtcCodeMissingCode, "The ATC code must be stated"},
        {AdminATCCodeFacade::kAtcCodeTakenCode, "The ATC code is already in the register"},
    };
    return kTexts;
}

} // namespace qor
