#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminUnitFacade.h.
std::span<const FacadeErrorText> AdminUnitFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        {147, "Unit is in use and can not be deleted"},
        // The administration of units, casebook types and access levels.
        {1032, "The unit does not exist"},
        {1033, "A unit needs a name of at most 50 characters"},
        {1034, "A text is longer than its field takes"},
        {1053, "The code system does not exist for units"},
        {1054, "The user does not exist"},
    };
    return kTexts;
}

} // namespace qor
