#include "FacadeErrorTexts.h"
#include "ImportedTree.h"

namespace qor {

// The texts of the server codes the store raises.
std::span<const FacadeErrorText> StoreErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Tree registers imported whole.
        {kImportedRowPlaceCode, "The row stands in no folder of the file before it"},
        {kImportedRegisterNameCode, "A register to import needs a name"},
    };
    return kTexts;
}

} // namespace qor
