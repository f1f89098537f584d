#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in GroupFacade.h.
std::span<const FacadeErrorText> GroupFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Groups and group appointments.
        {1060, "The group does not exist"},
        {1061, "The group appointment does not exist"},
        {1062, "At least one User/Res. must participate !"},
        {1063, "Group name can not be empty"},
        {1064, "An appointment can not end before it starts"},
        {1065, "The patient is not booked on the group appointment"},
        {1066, "The occasions of the busy-time query can not be read"},
        {1067, "A group is saved one at a time"},
    };
    return kTexts;
}

} // namespace qor
