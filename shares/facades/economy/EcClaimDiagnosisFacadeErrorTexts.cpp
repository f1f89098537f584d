#include "FacadeErrorTexts.h"
#include "EcClaimDiagnosisFacade.h"

namespace qor {

// The texts of the server codes declared in EcClaimDiagnosisFacade.h.
std::span<const FacadeErrorText> EcClaimDiagnosisFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The diagnoses of claims given by their care providers.
        {EcClaimDiagnosisFacade::kClaimDiagnosisNotCareProviderCode,
         "Only the responsible care provider gives the claim a diagnosis"},
        {EcClaimDiagnosisFacade::kClaimDiagnosisClosedCode,
         "A claim in a claim basis or of a cancelled line keeps its diagnosis"},
    };
    return kTexts;
}

} // namespace qor
