#pragma once

#include "FacadeOp.h"

// The document template groups of the casebook types (docs/protocol.md, AdminDocGroup). A group
// holds its templates as pairs of group and template: a template stands in any number of groups,
// of any casebook type.
namespace qor::AdminDocGroupFacade {

inline constexpr FacadeCoClass kCoClass{"AdminDocGroup"};
using enum FacadeAccess;

inline constexpr int kGroupUnknownCode = 1435;
// A template that does not exist.
inline constexpr int kDocTypeUnknownCode = 1436;

// DocGroupID, JournalTypeID, Name of the casebook type's groups in their order.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetDocGroups{kCoClass, "GetDocGroups", Read};
// Writes the new, renamed and deleted groups; a deleted group's templates stay, in their other groups.
inline constexpr FacadeOp<void(FacadeDelta groups)> UpdateDocGroups{kCoClass, "UpdateDocGroups", Write};
// DocTypeID, Name of every template.
inline constexpr FacadeOp<FacadeDataSet()> GetDocTypes{kCoClass, "GetDocTypes", Read};
// Nothing for a template in the group already.
inline constexpr FacadeOp<void(int docGroupId, int docTypeId)> AddGroupDocType{kCoClass, "AddGroupDocType", Write};
// The template leaves the group and stays in the catalogue and in its other groups.
inline constexpr FacadeOp<void(int docGroupId, int docTypeId)> RemoveGroupDocType{kCoClass, "RemoveGroupDocType", Write};
// DocTypeID, Name, Description of the group's templates by name.
inline constexpr FacadeOp<FacadeDataSet(int docGroupId)> GetGroupDocTypes{kCoClass, "GetGroupDocTypes", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetDocGroups,    UpdateDocGroups,    GetDocTypes,
                                                      AddGroupDocType, RemoveGroupDocType, GetGroupDocTypes};

} // namespace qor::AdminDocGroupFacade
