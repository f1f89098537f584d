#include "FacadeErrorTexts.h"
#include "AttentionFacade.h"

namespace qor {

// The texts of the server codes declared in AttentionFacade.h.
std::span<const FacadeErrorText> AttentionFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Attention signals.
        {AttentionFacade::kAttentionDiscontinuedCode, "Attention is discontinued already"},
        {AttentionFacade::kCareProviderNotInUnitCode, "The care provider is not a member of the unit"},
    };
    return kTexts;
}

} // namespace qor
