#include "FacadeErrorTexts.h"
#include "AdminContactTypeFacade.h"

namespace qor {

// The texts of the server codes declared in AdminContactTypeFacade.h.
std::span<const FacadeErrorText> AdminContactTypeFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // What the casebook types offer of the catalogues.
        {AdminContactTypeFacade::kContactTypeUnknownCode, "The term is no active contact type"},
        {AdminContactTypeFacade::kContactTypeBoundCode, "The casebook type offers the contact type already"},
        {AdminContactTypeFacade::kContactTypeNotBoundCode, "The casebook type does not offer the contact type"},
    };
    return kTexts;
}

} // namespace qor
