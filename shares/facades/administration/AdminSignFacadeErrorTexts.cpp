#include "FacadeErrorTexts.h"
#include "AdminSignFacade.h"

namespace qor {

// The texts of the server codes declared in AdminSignFacade.h.
std::span<const FacadeErrorText> AdminSignFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kSignTypeInvalidCode, "The type of a delegated attestation is C or D"},
        {kSignUserNotFoundCode, "The user of a delegated attestation does not exist"},
    };
    return kTexts;
}

} // namespace qor
