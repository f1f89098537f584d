#pragma once

#include "FacadeOp.h"

// School classes and their contact persons (docs/protocol.md, ClassAdmin).
namespace qor::ClassAdminFacade {

inline constexpr FacadeCoClass kCoClass{"ClassAdmin"};
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet()> NewClassContact{kCoClass, "NewClassContact", Read};
inline constexpr FacadeOp<FacadeDataSet(int classId)> GetClassContacts{kCoClass, "GetClassContacts", Read};

inline constexpr FacadeOperationInfo kOperations[] = {NewClassContact, GetClassContacts};

} // namespace qor::ClassAdminFacade
