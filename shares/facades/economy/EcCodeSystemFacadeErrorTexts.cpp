#include "FacadeErrorTexts.h"
#include "EcCodeSystemFacade.h"

namespace qor {

// The texts of the server codes declared in EcCodeSystemFacade.h.
std::span<const FacadeErrorText> EcCodeSystemFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The code systems of the economy administration.
        {EcCodeSystemFacade::kUsageLetterCode, "A usage letter of a code system is N, O, M or empty"},
        {EcCodeSystemFacade::kNotACodeSystemCode, "The term is no code system of this kind"},
    };
    return kTexts;
}

} // namespace qor
