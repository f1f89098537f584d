#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the store raises.
std::span<const FacadeErrorText> StoreErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Tree registers imported whole.
        {2370, "The row stands in no folder of the file before it"},
        {2371, "A register to import needs a name"},
    };
    return kTexts;
}

} // namespace qor
