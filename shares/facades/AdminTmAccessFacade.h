#pragma once

#include "FacadeOp.h"

// Who may see a user's private planner (docs/protocol.md, AdminTmAccess).
namespace qor::AdminTmAccessFacade {

inline constexpr FacadeCoClass kCoClass{"AdminTmAccess"};
inline constexpr auto kClassId = "{9A15F578-7414-4CCA-BD52-4766FB68673F}";
using enum FacadeAccess;

// A user given access to his own private planner.
inline constexpr int kOwnPlannerAccessCode = 1680;

// Every operation needs an admin level (197) and the owner within the administrator's reach as
// AdminUser has it. Access to a user's planner is given to another user (1680 for the owner
// himself; 1023 for an unknown user).
inline constexpr FacadeOp<void(int userId, int accessUserId)> AddAccessUser{kCoClass, "AddAccessUser", Write};
// Nothing when the user had no access.
inline constexpr FacadeOp<void(int userId, int accessUserId)> RemoveAccessUser{kCoClass, "RemoveAccessUser", Write};
// UserID, Name, Initial, UserName, Title of the users who may see the user's private planner, by Name.
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetAccessUsers{kCoClass, "GetAccessUsers", Read};

inline constexpr FacadeOperationInfo kOperations[] = {AddAccessUser, RemoveAccessUser, GetAccessUsers};

} // namespace qor::AdminTmAccessFacade
