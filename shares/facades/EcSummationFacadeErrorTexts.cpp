#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in EcSummationFacade.h.
std::span<const FacadeErrorText> EcSummationFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1780, "The summation type is not one of the economy module's active summation types"},
        {1781, "The export file does not exist"},
        // The period summations of the economy.
        {1940, "The period summation does not exist"},
        {1941, "The export file is larger than the server stores (16 MB at most)"},
    };
    return kTexts;
}

} // namespace qor
