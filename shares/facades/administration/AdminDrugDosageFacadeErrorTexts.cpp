#include "FacadeErrorTexts.h"
#include "AdminDrugDosageFacade.h"

namespace qor {

// The texts of the server codes declared in AdminDrugDosageFacade.h.
std::span<const FacadeErrorText> AdminDrugDosageFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminDrugDosageFacade::kShortDosageTakenCode, "Short dosage already exists"},
        {AdminDrugDosageFacade::kShortDosageMissingCode, "A short dosage expression needs a short dosage"},
    };
    return kTexts;
}

} // namespace qor
