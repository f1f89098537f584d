#include "FacadeErrorTexts.h"
#include "AdminUserFacade.h"

namespace qor {

// The texts of the server codes declared in AdminUserFacade.h.
std::span<const FacadeErrorText> AdminUserFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Setting up a new user.
        {AdminUserFacade::kSetupAccessLevelNotFoundCode, "An access level to link does not exist"},
        {AdminUserFacade::kSetupAutoCorrectionInvalidCode,
         "An auto-correction needs a key of at most 100 characters and a substitute"},
        {AdminUserFacade::kSetupSettingsBranchInvalidCode, "A settings branch needs a user branch name and compressed settings"},
        // The console's upkeep of users and of the password policy.
        {AdminUserFacade::kUserNotFoundCode, "The user does not exist"},
        {AdminUserFacade::kUnitNotFoundCode, "The unit does not exist"},
        {AdminUserFacade::kUserNameMissingCode, "A user needs a username"},
        {AdminUserFacade::kUserNameTakenCode, "Username already exists."},
        {AdminUserFacade::kSystemAdminOnlyCode,
         "Only a system administrator may change a system administrator or the password policy"},
        {AdminUserFacade::kOneUserAtATimeCode, "A user is saved one at a time"},
        {AdminUserFacade::kSettingNotOfferedCode, "That setting is not kept here, or its stored form is not valid"},
        {AdminUserFacade::kUserNotUnitMemberCode, "The user is not a member of the unit"},
        // The console's view of the current sessions.
        {AdminUserFacade::kUnknownClientProgramCode, "The client program is not known"},
    };
    return kTexts;
}

} // namespace qor
