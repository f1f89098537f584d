#include "FacadeErrorTexts.h"
#include "AdminDocGroupFacade.h"

namespace qor {

// The texts of the server codes declared in AdminDocGroupFacade.h.
std::span<const FacadeErrorText> AdminDocGroupFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminDocGroupFacade::kGroupUnknownCode, "The document template group does not exist"},
        {AdminDocGroupFacade::kDocTypeUnknownCode, "The document template does not exist"},
    };
    return kTexts;
}

} // namespace qor
