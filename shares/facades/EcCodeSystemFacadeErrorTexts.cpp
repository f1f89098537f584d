#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in EcCodeSystemFacade.h.
std::span<const FacadeErrorText> EcCodeSystemFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The code systems of the economy administration.
        {1660, "A usage letter of a code system is N, O, M or empty"},
        {1661, "The term is no code system of this kind"},
    };
    return kTexts;
}

} // namespace qor
