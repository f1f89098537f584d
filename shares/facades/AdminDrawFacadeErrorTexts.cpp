#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminDrawFacade.h.
std::span<const FacadeErrorText> AdminDrawFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1683, "A drawing image needs a name and a picture"},
        {1684, "The drawing image is used by drawings or templates and cannot be deleted"},
        {2023, "The casebook type or the background does not exist"},
    };
    return kTexts;
}

} // namespace qor
