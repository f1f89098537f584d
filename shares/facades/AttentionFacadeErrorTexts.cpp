#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AttentionFacade.h.
std::span<const FacadeErrorText> AttentionFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Attention signals.
        {770, "Attention is discontinued already"},
        {771, "The care provider is not a member of the unit"},
    };
    return kTexts;
}

} // namespace qor
