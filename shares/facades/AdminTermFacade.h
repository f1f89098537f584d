#pragma once

#include "FacadeOp.h"

// The terms, their values, lists and groups (docs/protocol.md, AdminTerm).
namespace qor::AdminTermFacade {

inline constexpr FacadeCoClass kCoClass{"AdminTerm"};
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet(int termId)> GetTerm{kCoClass, "GetTerm", Read};
inline constexpr FacadeOp<FacadeDataSet(int termId)> GetTermValues{kCoClass, "GetTermValues", Read};
inline constexpr FacadeOp<FacadeDataSet(int listId)> GetTermList{kCoClass, "GetTermList", Read};
inline constexpr FacadeOp<FacadeDataSet(int listId)> GetTermListWithActive{kCoClass, "GetTermListWithActive", Read};
inline constexpr FacadeOp<FacadeDataSet(int groupId)> GetTermGroup{kCoClass, "GetTermGroup", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetTerm, GetTermValues, GetTermList, GetTermListWithActive, GetTermGroup};

} // namespace qor::AdminTermFacade
