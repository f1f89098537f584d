#include "FacadeErrorTexts.h"
#include "AdminTmFacades.h"

namespace qor {

// The texts of the server codes declared in AdminTmFacades.h.
std::span<const FacadeErrorText> AdminTmFacadesErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The console's planner administration.
        {kTmCodeInUseCode, "Planner code is in use and can not be deleted"},
        {kTmResourceInUseCode, "Resource is in use and can not be deleted"},
        {kTmWaitListInUseCode, "Waitinglist has entries and can not be deleted"},
        {kTmResourceNotFoundCode, "The planner resource does not exist"},
        {kTmWaitListNotFoundCode, "The waitinglist does not exist"},
        {kTmOwnUnitOfResourceCode, "A resource is not shared to the unit that owns it"},
        {kTmOwnUnitOfWaitListCode, "The waitinglist belongs to this unit and can not be removed from it"},
        // The console's planner access of access levels.
        {kTmAccessLevelNotFoundCode, "The access level does not exist"},
        {AdminTmAccessFacade::kOwnPlannerAccessCode, "A user cannot be given access to his own private planner"},
    };
    return kTexts;
}

} // namespace qor
