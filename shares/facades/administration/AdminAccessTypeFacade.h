#pragma once

#include "FacadeOp.h"

// The access type an access level grants to one casebook type, as the console's "Access type"
// dialog reads and sets it (docs/protocol.md, AdminAccessType). For administrators (197 otherwise).
namespace qor::AdminAccessTypeFacade {

inline constexpr FacadeCoClass kCoClass{"AdminAccessType"};
using enum FacadeAccess;

// Name of the access level; no row for an unknown level.
inline constexpr FacadeOp<FacadeDataSet(int accessLevelId)> GetAccessLevel{kCoClass, "GetAccessLevel", Read};
// Name of the casebook type; no row for an unknown type.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalType{kCoClass, "GetJournalType", Read};
// AccessType of the link; no row when the level is not linked to the type.
inline constexpr FacadeOp<FacadeDataSet(int accessLevelId, int journalTypeId)> GetAccessType{kCoClass, "GetAccessType", Read};
// Sets the access type of the link, linking the two when they are not; 1039 outside 1 to 3.
inline constexpr FacadeOp<void(int accessLevelId, int journalTypeId, int accessType)> SaveAccessType{kCoClass, "SaveAccessType",
                                                                                                     Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetAccessLevel, GetJournalType, GetAccessType, SaveAccessType};

} // namespace qor::AdminAccessTypeFacade
