#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in DrawFacade.h.
std::span<const FacadeErrorText> DrawFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Drawings.
        {1000, "A drawing is saved as one drawing row"},
        {1001, "Drawing name missing"},
        {1002, "A drawing image is an image of the catalogue, once per drawing"},
        {1003, "A drawing item needs its document and an image of its drawing"},
        {1004, "The drawing template does not exist"},
        {1005, "The drawing symbol does not exist"},
        {1006, "A drawing template is saved as one template row"},
    };
    return kTexts;
}

} // namespace qor
