#include "FacadeErrorTexts.h"
#include "EcRegistrationFacade.h"

namespace qor {

// The texts of the server codes declared in EcRegistrationFacade.h.
std::span<const FacadeErrorText> EcRegistrationFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The cash register's fee calculations.
        {EcRegistrationFacade::kFeeCalculationNotFoundCode, "The fee calculation does not exist"},
    };
    return kTexts;
}

} // namespace qor
