#include "FacadeErrorTexts.h"

namespace qor {

std::span<const FacadeErrorText> ScratchPingErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {9871, "The value is negative"},
    };
    return kTexts;
}

} // namespace qor
