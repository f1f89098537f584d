#include "FacadeErrorTexts.h"
#include "AdminZipCodeFacade.h"

namespace qor {

// The texts of the server codes declared in AdminZipCodeFacade.h.
std::span<const FacadeErrorText> AdminZipCodeFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminZipCodeFacade::kZipCodeMissingCode, "The zip code must be stated"},
        {AdminZipCodeFacade::kZipPlaceTakenCode, "The place is already in the zip code register"},
    };
    return kTexts;
}

} // namespace qor
