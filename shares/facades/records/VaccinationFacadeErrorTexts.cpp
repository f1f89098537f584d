#include "FacadeErrorTexts.h"
#include "VaccinationFacade.h"

namespace qor {

// The texts of the server codes declared in VaccinationFacade.h.
std::span<const FacadeErrorText> VaccinationFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Vaccinations.
        {VaccinationFacade::kCategoryCode, "The attention category is one letter"},
    };
    return kTexts;
}

} // namespace qor
