#include "FacadeErrorTexts.h"
#include "AdminPrescFacade.h"

namespace qor {

// The texts of the server codes declared in AdminPrescFacade.h.
std::span<const FacadeErrorText> AdminPrescFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The console's prescription settings.
        {AdminPrescFacade::kPrescSettingsOneRowCode, "The prescription settings are one row"},
        {AdminPrescFacade::kPrescCodeSystemUnknownCode, "A prescription code system must be a user or unit code system"},
        {AdminPrescFacade::kPharmacyListLineCode, "A pharmacy list holds one address id a line"},
    };
    return kTexts;
}

} // namespace qor
