#pragma once

#include "FacadeOp.h"

// The units and their users for pickers of users (docs/protocol.md, UserList).
namespace qor::UserListFacade {

inline constexpr FacadeCoClass kCoClass{"UserList"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

inline constexpr Op<FacadeDataSet()> GetUnits{kCoClass, "GetUnits", Read};
// Only the caller's own units: another user's id is 445.
inline constexpr Op<FacadeDataSet(int userId)> GetUserUnits{kCoClass, "GetUserUnits", Read};
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitUsers{kCoClass, "GetUnitUsers", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetUnits, GetUserUnits, GetUnitUsers};

} // namespace qor::UserListFacade
