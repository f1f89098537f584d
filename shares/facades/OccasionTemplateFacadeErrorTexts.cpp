#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in OccasionTemplateFacade.h.
std::span<const FacadeErrorText> OccasionTemplateFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Occasion templates.
        {740, "The casebook types of another user"},
        {950, "The occasion template does not exist"},
        {951, "An occasion template is saved one at a time"},
        {952, "A template activity belongs to no occasion of the template"},
    };
    return kTexts;
}

} // namespace qor
