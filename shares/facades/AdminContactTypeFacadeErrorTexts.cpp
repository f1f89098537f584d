#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminContactTypeFacade.h.
std::span<const FacadeErrorText> AdminContactTypeFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // What the casebook types offer of the catalogues.
        {1420, "The term is no active contact type"},
        {1421, "The casebook type offers the contact type already"},
        {1422, "The casebook type does not offer the contact type"},
    };
    return kTexts;
}

} // namespace qor
