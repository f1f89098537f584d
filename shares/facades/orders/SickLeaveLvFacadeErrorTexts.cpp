/*
 * Pairs each server code of the Latvian sick-leave operations with its English text.
 */
#include "FacadeErrorTexts.h"
#include "SickLeaveLvFacade.h"

namespace qor {

// The texts of the server codes declared in SickLeaveLvFacade.h.
std::span<const FacadeErrorText> SickLeaveLvFacadeErrorTexts()
{
    // Static storage keeps the array alive after the return, which the span needs because it only
    // points at it. The word "three" repeats kMaxChainLength by hand, so both must change
    // together.
    static constexpr FacadeErrorText kTexts[] = {
        {SickLeaveLvFacade::kOriginMissingCode, "Origin Datarow ID missing."},
        {SickLeaveLvFacade::kSequenceNotStatedCode, "Sequence ID not stated."},
        {SickLeaveLvFacade::kMultipleRecordsCode, "Multiple records not allowed"},
        // Latvian sick-leave certificates.
        {SickLeaveLvFacade::kOriginNotInCasebookCode, "The sick-leave chain extended is not one of this casebook"},
        {SickLeaveLvFacade::kChainFullCode, "The sick-leave chain already holds three certificates"},
        {SickLeaveLvFacade::kWorklistNotOwnCode, "A sick-leave worklist is only of the caller's own unit and user"},
    };
    return kTexts;
}

} // namespace qor
