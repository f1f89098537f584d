#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the atccode area raises.
std::span<const FacadeErrorText> AtcCodeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The ATC code register.
        {500, "The ATC code register has no such level"},
    };
    return kTexts;
}

} // namespace qor
