#include "FacadeErrorTexts.h"
#include "MedicalAdviceFacade.h"

namespace qor {

// The texts of the server codes declared in MedicalAdviceFacade.h.
std::span<const FacadeErrorText> MedicalAdviceFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Medical advice.
        {MedicalAdviceFacade::kOneAdvicePerSaveCode, "A medical advice is saved one at a time"},
        {MedicalAdviceFacade::kEntryNotInListCode, "The medical advice names a term that is not of its list"},
    };
    return kTexts;
}

} // namespace qor
