#include "FacadeErrorTexts.h"
#include "AdminAccessLevelFacade.h"

namespace qor {

// The texts of the server codes declared in AdminAccessLevelFacade.h.
std::span<const FacadeErrorText> AdminAccessLevelFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminAccessLevelFacade::kAccessLevelInUseCode, "Access level is in use and can not be deleted"},
        {AdminAccessLevelFacade::kAccessLevelUnknownCode, "The access level does not exist"},
        {AdminAccessLevelFacade::kAccessTypeInvalidCode, "The access type is Read (1), Delegated write (2) or Write (3)"},
        // More of the administration of units, casebook types and access levels.
        {AdminAccessLevelFacade::kNameInvalidCode, "An access level needs a name of at most 50 characters"},
    };
    return kTexts;
}

} // namespace qor
