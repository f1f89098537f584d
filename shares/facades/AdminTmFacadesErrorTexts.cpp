#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminTmFacades.h.
std::span<const FacadeErrorText> AdminTmFacadesErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The console's planner administration.
        {1180, "Planner code is in use and can not be deleted"},
        {1181, "Resource is in use and can not be deleted"},
        {1182, "Waitinglist has entries and can not be deleted"},
        {1183, "The planner resource does not exist"},
        {1184, "The waitinglist does not exist"},
        {1185, "A resource is not shared to the unit that owns it"},
        {1186, "The waitinglist belongs to this unit and can not be removed from it"},
        // The console's planner access of access levels.
        {1620, "The access level does not exist"},
        {1680, "A user cannot be given access to his own private planner"},
    };
    return kTexts;
}

} // namespace qor
