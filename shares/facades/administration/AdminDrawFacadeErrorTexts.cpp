/*
 * Maps codes 1683, 1684 and 2023 of the drawing pictures to their sentences.
 */
#include "FacadeErrorTexts.h"
#include "AdminDrawFacade.h"

namespace qor {

// The texts of the server codes declared in AdminDrawFacade.h.
std::span<const FacadeErrorText> AdminDrawFacadeErrorTexts()
{
    // Backgrounds and symbols share the first two rows, since those codes do not tell the
    // registers apart.
    static constexpr FacadeErrorText kTexts[] = {
        {AdminDrawFacade::kDrawImageIncompleteCode, "A drawing image needs a name and a picture"},
        {AdminDrawFacade::kDrawImageInUseCode, "The drawing image is used by drawings or templates and cannot be deleted"},
        {AdminDrawFacade::kJournalTypeImageUnknownCode, "The casebook type or the background does not exist"},
    };
    return kTexts;
}

} // namespace qor
