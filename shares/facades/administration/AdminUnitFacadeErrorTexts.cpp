#include "FacadeErrorTexts.h"
#include "AdminUnitFacade.h"

namespace qor {

// The texts of the server codes declared in AdminUnitFacade.h.
std::span<const FacadeErrorText> AdminUnitFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {AdminUnitFacade::kUnitInUseCode, "Unit is in use and can not be deleted"},
        // The administration of units, casebook types and access levels.
        {AdminUnitFacade::kUnitUnknownCode, "The unit does not exist"},
        {AdminUnitFacade::kUnitNameInvalidCode, "A unit needs a name of at most 50 characters"},
        {AdminUnitFacade::kTextTooLongCode, "A text is longer than its field takes"},
        {AdminUnitFacade::kCodeTermUnknownCode, "The code system does not exist for units"},
        {AdminUnitFacade::kUserUnknownCode, "The user does not exist"},
    };
    return kTexts;
}

} // namespace qor
