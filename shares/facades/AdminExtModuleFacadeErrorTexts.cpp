#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminExtModuleFacade.h.
std::span<const FacadeErrorText> AdminExtModuleFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {1188, "Integrated software is used by units and can not be deleted"},
        {1189, "The integrated software or the unit does not exist"},
    };
    return kTexts;
}

} // namespace qor
