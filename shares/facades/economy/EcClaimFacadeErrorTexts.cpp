/*
 * Pairs the claim codes that have a constant in EcClaimFacade.h with their English sentences and
 * returns them as a view of a static table. Codes the header mentions in its comments alone, such
 * as 1261 and 1101, have no row here.
 */
#include "FacadeErrorTexts.h"
#include "EcClaimFacade.h"

namespace qor {

// The texts of the server codes declared in EcClaimFacade.h.
std::span<const FacadeErrorText> EcClaimFacadeErrorTexts()
{
    // The array must stay static because the caller gets a span, which points at the rows and does
    // not own them. The rows are grouped by subject, not by number: 1961 stands between 1603 and
    // 2390.
    static constexpr FacadeErrorText kTexts[] = {
        // Claims and claim bases.
        {EcClaimFacade::kAgreementNotFoundCode, "The agreement does not exist"},
        {EcClaimFacade::kClaimBasisNotFoundCode, "The claim basis does not exist"},
        {EcClaimFacade::kClaimOfAnotherBasisCode, "The claim is in a claim basis already"},
        {EcClaimFacade::kNewClaimRowCode, "Claims are confirmed on stored claim rows"},
        // The claim basis.
        {EcClaimFacade::kClaimDiagnosisNotOwnCode, "Only the responsible care provider can view the claim diagnosis."},
        // The new versions of claims.
        {EcClaimFacade::kClaimVersionOneLineCode, "A new claim version is one article line with its claim"},
        {EcClaimFacade::kClaimVersionOtherAgreementCode, "A claim keeps its agreement between versions"},
        {EcClaimFacade::kClaimVersionOtherFeeCode, "The patient fee does not change within a claim"},
        {EcClaimFacade::kClaimVersionOtherModuleCode, "The claim's new line is of another economy application"},
        {EcClaimFacade::kClaimVersionChangedMeanwhileCode, "The claim got another version meanwhile"},
    };
    return kTexts;
}

} // namespace qor
