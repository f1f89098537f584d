#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminUserFacade.h.
std::span<const FacadeErrorText> AdminUserFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Setting up a new user.
        {1280, "An access level to link does not exist"},
        {1281, "An auto-correction needs a key of at most 100 characters and a substitute"},
        {1282, "A settings branch needs a user branch name and compressed settings"},
        // The console's upkeep of users and of the password policy.
        {1023, "The user does not exist"},
        {1024, "The unit does not exist"},
        {1025, "A user needs a username"},
        {1026, "Username already exists."},
        {1027, "Only a system administrator may change a system administrator or the password policy"},
        {1028, "A user is saved one at a time"},
        {1030, "That setting is not kept here, or its stored form is not valid"},
        {1031, "The user is not a member of the unit"},
        // The console's view of the current sessions.
        {1340, "The client program is not known"},
    };
    return kTexts;
}

} // namespace qor
