#include "FacadeErrorTexts.h"
#include "AdminVaccineFacade.h"

namespace qor {

// The texts of the server codes declared in AdminVaccineFacade.h.
std::span<const FacadeErrorText> AdminVaccineFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminVaccineFacade::kNameTakenCode, "A vaccine of that name exists"},
    };
    return kTexts;
}

} // namespace qor
