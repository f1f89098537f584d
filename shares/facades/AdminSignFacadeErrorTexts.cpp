#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminSignFacade.h.
std::span<const FacadeErrorText> AdminSignFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1163, "The type of a delegated attestation is C or D"},
        {1164, "The user of a delegated attestation does not exist"},
    };
    return kTexts;
}

} // namespace qor
