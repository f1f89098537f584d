#include "FacadeErrorTexts.h"
#include "WarningFacade.h"

namespace qor {

// The texts of the server codes declared in WarningFacade.h.
std::span<const FacadeErrorText> WarningFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Warnings.
        {WarningFacade::kWarningDiscontinuedCode, "Warning is discontinued already"},
        {WarningFacade::kCareProviderNotInUnitCode, "The care provider is not a member of the unit"},
    };
    return kTexts;
}

} // namespace qor
