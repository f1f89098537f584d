#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminVaccineFacade.h.
std::span<const FacadeErrorText> AdminVaccineFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1806, "A vaccine of that name exists"},
    };
    return kTexts;
}

} // namespace qor
