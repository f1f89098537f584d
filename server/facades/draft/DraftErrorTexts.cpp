#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the draft area raises.
std::span<const FacadeErrorText> DraftErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {931, "The draft count of another user"},
    };
    return kTexts;
}

} // namespace qor
