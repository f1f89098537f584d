/*
 * Pairs the error codes of the laboratory and analysis register console with the English sentences
 * that explain them, as one read-only table.
 */
#include "FacadeErrorTexts.h"
#include "AdminLabListFacade.h"

namespace qor {

// The texts of the server codes declared in AdminLabListFacade.h.
std::span<const FacadeErrorText> AdminLabListFacadeErrorTexts()
{
    // Static storage is needed because the returned span only points at these rows; a plain local
    // array would be gone once the function returns. The last row serves three kinds of link
    // target, so its text can't tell which one was absent.
    static constexpr FacadeErrorText kTexts[] = {
        // The console's analysis registers and laboratories.
        {AdminLabListFacade::kCatalogNameMissingCode, "An analysis register needs a name"},
        {AdminLabListFacade::kCatalogUnknownCode, "The analysis register does not exist"},
        {AdminLabListFacade::kNameMissingCode, "You must supply a name."},
        {AdminLabListFacade::kAnalysisNameMissingCode, "An analysis needs a name"},
        {AdminLabListFacade::kInfoTypeInvalidCode, "The type of additional info is one of K, V, B, C, D and A"},
        {AdminLabListFacade::kAddressUnknownCode, "The address does not exist"},
        {AdminLabListFacade::kLaboratoryUnknownCode, "The address is no laboratory"},
        {AdminLabListFacade::kUnitUnknownCode, "The unit does not exist"},
        {AdminLabListFacade::kAnalysisUnknownCode, "The analysis is not in the analysis register"},
        {AdminLabListFacade::kGroupUnknownCode, "The analysis group is not in the analysis register"},
        {AdminLabListFacade::kLinkTargetUnknownCode,
         "The location, category or additional info type does not exist in the analysis register"},
    };
    // The span takes its length from the array, so a new row needs no count.
    return kTexts;
}

} // namespace qor
