#pragma once

#include "FacadeOp.h"

// The document template groups of the casebook types (docs/protocol.md, AdminDocGroup). A
// template belongs to one casebook type and stands in at most one of its groups.
namespace qor::AdminDocGroupFacade {

inline constexpr FacadeCoClass kCoClass{"AdminDocGroup"};
using enum FacadeAccess;

inline constexpr int kGroupUnknownCode = 1435;
// A template that does not exist or belongs to another casebook type than the group.
inline constexpr int kDocTypeUnknownCode = 1436;
// A template that stands in a group already.
inline constexpr int kDocTypeGroupedCode = 1437;

// DocGroupID, JournalTypeID, Name of the casebook type's groups in their order.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetDocGroups{kCoClass, "GetDocGroups", Read};
// Writes the new, renamed and deleted groups; a deleted group's templates stay, in no group.
inline constexpr FacadeOp<void(FacadeDelta groups)> UpdateDocGroups{kCoClass, "UpdateDocGroups", Write};
// DocTypeID, JournalTypeID, DocGroupID (null for none), Name of every template.
inline constexpr FacadeOp<FacadeDataSet()> GetDocTypes{kCoClass, "GetDocTypes", Read};
inline constexpr FacadeOp<void(int docGroupId, int docTypeId)> AddGroupDocType{kCoClass, "AddGroupDocType", Write};
// The template leaves the group and stays a template of its casebook type.
inline constexpr FacadeOp<void(int docGroupId, int docTypeId)> RemoveGroupDocType{kCoClass, "RemoveGroupDocType", Write};
// DocTypeID, Name, Description of the group's templates by name.
inline constexpr FacadeOp<FacadeDataSet(int docGroupId)> GetGroupDocTypes{kCoClass, "GetGroupDocTypes", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetDocGroups,    UpdateDocGroups,    GetDocTypes,
                                                      AddGroupDocType, RemoveGroupDocType, GetGroupDocTypes};

} // namespace qor::AdminDocGroupFacade
