#include "FacadeErrorTexts.h"
#include "AdminExtModuleFacade.h"

namespace qor {

// The texts of the server codes declared in AdminExtModuleFacade.h.
std::span<const FacadeErrorText> AdminExtModuleFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminExtModuleFacade::kExtModuleInUseCode, "Integrated software is used by units and can not be deleted"},
        {AdminExtModuleFacade::kExtModuleOrUnitNotFoundCode, "The integrated software or the unit does not exist"},
    };
    return kTexts;
}

} // namespace qor
