#pragma once

#include "FacadeOp.h"

// The terms, their values, lists and groups, and the console's terminology: the terms of each
// term usage with their input definitions and value lists (docs/protocol.md, AdminTerm).
namespace qor::AdminTermFacade {

inline constexpr FacadeCoClass kCoClass{"AdminTerm"};
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet(int termId)> GetTerm{kCoClass, "GetTerm", Read};
inline constexpr FacadeOp<FacadeDataSet(int termId)> GetTermValues{kCoClass, "GetTermValues", Read};
inline constexpr FacadeOp<FacadeDataSet(int listId)> GetTermList{kCoClass, "GetTermList", Read};
inline constexpr FacadeOp<FacadeDataSet(int listId)> GetTermListWithActive{kCoClass, "GetTermListWithActive", Read};
inline constexpr FacadeOp<FacadeDataSet(int groupId)> GetTermGroup{kCoClass, "GetTermGroup", Read};

// Deleting a term that something still uses.
inline constexpr int kTermInUseCode = 1300;
// A term usage id that names no usage.
inline constexpr int kTermUsageUnknownCode = 1301;
// A value list naming no term, the term itself, or one term twice.
inline constexpr int kTermValueInvalidCode = 1302;

inline constexpr FacadeOp<FacadeDataSet()> GetTermUsages{kCoClass, "GetTermUsages", Read};
inline constexpr FacadeOp<FacadeDataSet(int termUsageId)> GetTerms{kCoClass, "GetTerms", Read};
inline constexpr FacadeOp<FacadeDataSet(int termUsageId)> GetInactiveTerms{kCoClass, "GetInactiveTerms", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewTerm{kCoClass, "NewTerm", Read};
inline constexpr FacadeOp<int(FacadeDelta terms)> UpdateTerms{kCoClass, "UpdateTerms", Write};
// The term travels whole, so that its values may change while the term itself does not.
inline constexpr FacadeOp<int(FacadeRows term, FacadeDelta definition, FacadeDelta values)> UpdateTermWithValues{
    kCoClass, "UpdateTermWithValues", Write};
inline constexpr FacadeOp<FacadeDataSet(int termId)> GetTermKeyValid{kCoClass, "GetTermKeyValid", Read};
inline constexpr FacadeOp<FacadeDataSet(int termId)> GetTermKeyValues{kCoClass, "GetTermKeyValues", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewTermKeyValid{kCoClass, "NewTermKeyValid", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewTermKeyValues{kCoClass, "NewTermKeyValues", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetTerm,          GetTermValues,    GetTermList,     GetTermListWithActive, GetTermGroup,         GetTermUsages,
    GetTerms,         GetInactiveTerms, NewTerm,         UpdateTerms,           UpdateTermWithValues, GetTermKeyValid,
    GetTermKeyValues, NewTermKeyValid,  NewTermKeyValues};

} // namespace qor::AdminTermFacade
