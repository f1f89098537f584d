#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminAccessLevelFacade.h.
std::span<const FacadeErrorText> AdminAccessLevelFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {146, "Access level is in use and can not be deleted"},
        {1038, "The access level does not exist"},
        {1039, "The access type is Read (1), Delegated write (2) or Write (3)"},
        // More of the administration of units, casebook types and access levels.
        {1052, "An access level needs a name of at most 50 characters"},
    };
    return kTexts;
}

} // namespace qor
