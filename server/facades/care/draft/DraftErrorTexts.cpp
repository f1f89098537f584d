#include "FacadeErrorTexts.h"
#include "DraftFacadeOperations.h"

namespace qor {

// The texts of the server codes the draft area raises.
std::span<const FacadeErrorText> DraftErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {kOtherUsersDraftCountCode, "The draft count of another user"},
    };
    return kTexts;
}

} // namespace qor
