#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in EcClaimFacade.h.
std::span<const FacadeErrorText> EcClaimFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Claims and claim bases.
        {1600, "The agreement does not exist"},
        {1601, "The claim basis does not exist"},
        {1602, "The claim is in a claim basis already"},
        {1603, "Claims are confirmed on stored claim rows"},
        // The claim basis.
        {1961, "Only the responsible care provider can view the claim diagnosis."},
        // The new versions of claims.
        {2390, "A new claim version is one article line with its claim"},
        {2392, "A claim keeps its agreement between versions"},
        {2393, "The patient fee does not change within a claim"},
        {2394, "The claim's new line is of another economy application"},
        {2395, "The claim got another version meanwhile"},
    };
    return kTexts;
}

} // namespace qor
