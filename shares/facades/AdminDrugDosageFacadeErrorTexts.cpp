#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminDrugDosageFacade.h.
std::span<const FacadeErrorText> AdminDrugDosageFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1645, "Short dosage already exists"},
        {1646, "A short dosage expression needs a short dosage"},
    };
    return kTexts;
}

} // namespace qor
