#include "FacadeErrorTexts.h"
#include "AdminDocTypeFacade.h"

namespace qor {

// The texts of the server codes declared in AdminDocTypeFacade.h.
std::span<const FacadeErrorText> AdminDocTypeFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminDocTypeFacade::kDocTypeInvalidCode,
         "A document template's direction is I, O or N and its answer kind blank, C, P or F"},
        {AdminDocTypeFacade::kDocTypeInUseCode, "Could not remove, template is in use."},
    };
    return kTexts;
}

} // namespace qor
