#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in VaccinationFacade.h.
std::span<const FacadeErrorText> VaccinationFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Vaccinations.
        {620, "The attention category is one letter"},
    };
    return kTexts;
}

} // namespace qor
