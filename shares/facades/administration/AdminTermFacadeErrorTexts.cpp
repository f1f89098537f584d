#include "FacadeErrorTexts.h"
#include "AdminTermFacade.h"

namespace qor {

// The texts of the server codes declared in AdminTermFacade.h.
std::span<const FacadeErrorText> AdminTermFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminTermFacade::kTermInUseCode, "The term is in use and can not be deleted"},
        {AdminTermFacade::kTermUsageUnknownCode, "The term usage does not exist"},
        {AdminTermFacade::kTermValueInvalidCode, "A value of the term names no term, the term itself or a term twice"},
    };
    return kTexts;
}

} // namespace qor
