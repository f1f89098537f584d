#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in WarningFacade.h.
std::span<const FacadeErrorText> WarningFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Warnings.
        {630, "Warning is discontinued already"},
        {631, "The care provider is not a member of the unit"},
    };
    return kTexts;
}

} // namespace qor
