#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminDocGroupFacade.h.
std::span<const FacadeErrorText> AdminDocGroupFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1435, "The document template group does not exist"},
        {1436, "The document template does not exist"},
    };
    return kTexts;
}

} // namespace qor
