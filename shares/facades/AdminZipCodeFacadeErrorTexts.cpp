#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminZipCodeFacade.h.
std::span<const FacadeErrorText> AdminZipCodeFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1341, "The zip code must be stated"},
        {1342, "The place is already in the zip code register"},
    };
    return kTexts;
}

} // namespace qor
