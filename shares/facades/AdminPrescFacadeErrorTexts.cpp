#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminPrescFacade.h.
std::span<const FacadeErrorText> AdminPrescFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The console's prescription settings.
        {2020, "The prescription settings are one row"},
        {2021, "A prescription code system must be a user or unit code system"},
        {2022, "A pharmacy list holds one address id a line"},
    };
    return kTexts;
}

} // namespace qor
