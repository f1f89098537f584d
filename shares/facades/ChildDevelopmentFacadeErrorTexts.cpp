#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in ChildDevelopmentFacade.h.
std::span<const FacadeErrorText> ChildDevelopmentFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Child development examinations.
        {840, "The patient has an examination of this type already"},
        {841, "The examination type is 1 to 9"},
        {842, "The examination is no valid child development document"},
    };
    return kTexts;
}

} // namespace qor
