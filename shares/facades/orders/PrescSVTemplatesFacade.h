#pragma once

#include "FacadeOp.h"
#include "PrescSVFacade.h"
#include "TemplateStoreOperations.h"

// The prescription template store of co-class PrescSV (docs/protocol.md, PrescSV templates):
// template lists, common (UserID 0) or private to one user, and their items, subgroups
// (Folder) and templates nested through ParentItemID.
namespace qor::PrescSVTemplatesFacade {

inline constexpr FacadeCoClass kCoClass = PrescSVFacade::kCoClass;
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// userId 0: the common lists; else the common lists and that user's own.
inline constexpr Op<FacadeDataSet(int userId)> GetTemplateLists{kCoClass, "GetTemplateLists", Read};
inline constexpr Op<FacadeDataSet(int listId)> GetTemplateList{kCoClass, "GetTemplateList", Read};
inline constexpr Op<FacadeDataSet()> NewTemplateList{kCoClass, "NewTemplateList", Read};
// One appended or edited row; the stored list's ListID.
inline constexpr Op<int(FacadeDelta list)> SaveTemplateList{kCoClass, "SaveTemplateList", Write};
inline constexpr Op<void(int listId)> DeleteTemplateList{kCoClass, "DeleteTemplateList", Write};
// listIds: ",1,2," (a comma, then each ListID followed by a comma).
inline constexpr Op<FacadeDataSet(QString listIds)> GetTemplateItems{kCoClass, "GetTemplateItems", Read};
inline constexpr Op<FacadeDataSet(int itemId)> GetTemplateItem{kCoClass, "GetTemplateItem", Read};
inline constexpr Op<FacadeDataSet()> NewTemplateItem{kCoClass, "NewTemplateItem", Read};
// One appended, edited or deleted row; the stored item's ItemID.
inline constexpr Op<int(FacadeDelta item)> SaveTemplateItem{kCoClass, "SaveTemplateItem", Write};
inline constexpr Op<void(int itemId)> DeleteTemplateGroup{kCoClass, "DeleteTemplateGroup", Write};

inline constexpr TemplateStoreOperations kTemplateStore{GetTemplateLists,   GetTemplateList,    NewTemplateList, SaveTemplateList,
                                                        DeleteTemplateList, GetTemplateItems,   GetTemplateItem, NewTemplateItem,
                                                        SaveTemplateItem,   DeleteTemplateGroup};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetTemplateLists, GetTemplateList, NewTemplateList, SaveTemplateList, DeleteTemplateList,
    GetTemplateItems, GetTemplateItem, NewTemplateItem, SaveTemplateItem, DeleteTemplateGroup,
};

} // namespace qor::PrescSVTemplatesFacade
