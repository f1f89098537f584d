#pragma once

#include "FacadeOp.h"

// The status-check templates: the items each holds in order with their default and remark
// values, and the templates each casebook type offers (docs/protocol.md, AdminStatusCheck).
namespace qor::AdminStatusCheckFacade {

inline constexpr FacadeCoClass kCoClass{"AdminStatusCheck"};
using enum FacadeAccess;

// A term that is no active status-check template (an active term of its usage).
inline constexpr int kTemplateUnknownCode = 1430;
// A term that is no active status-check item, or an item the template does not hold.
inline constexpr int kItemUnknownCode = 1431;
// An item the template holds already, or a template the casebook type offers already.
inline constexpr int kAlreadyThereCode = 1432;
// A default or remark value that is no value of the item.
inline constexpr int kValueUnknownCode = 1433;

// TemplateID, ItemID, DefaultValue, RemarkValue, ItemNAme of the item in the template; no row for
// an item the template does not hold.
inline constexpr FacadeOp<FacadeDataSet(int templateId, int itemId)> GetTemplateItemSetting{kCoClass, "GetTemplateItemSetting",
                                                                                            Read};
// TermID, TermName, Active, Description, SortOrder of the template's items in their order.
inline constexpr FacadeOp<FacadeDataSet(int templateId)> GetTemplateItems{kCoClass, "GetTemplateItems", Read};
// Writes the DefaultValue and RemarkValue of the changed setting rows.
inline constexpr FacadeOp<void(FacadeDelta settings)> UpdateTemplateItemSettings{kCoClass, "UpdateTemplateItemSettings", Write};
// TermID, TermName, Active, Description of the templates the casebook type offers, in its order.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeTemplates{kCoClass, "GetJournalTypeTemplates", Read};
// The terms of the template usage, active or not, the same way, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetStatusCheckTemplates{kCoClass, "GetStatusCheckTemplates", Read};
// ValueID, TermName of the item's values in their order.
inline constexpr FacadeOp<FacadeDataSet(int itemId)> GetItemValues{kCoClass, "GetItemValues", Read};
inline constexpr FacadeOp<void(int templateId, int itemId)> RemoveTemplateItem{kCoClass, "RemoveTemplateItem", Write};
// TermID, TermName, Active, Description of the terms of the item usage, active or not, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetStatusCheckItems{kCoClass, "GetStatusCheckItems", Read};
// The item joins the end of the template, without default or remark value.
inline constexpr FacadeOp<void(int templateId, int itemId)> AddTemplateItem{kCoClass, "AddTemplateItem", Write};
inline constexpr FacadeOp<void(int journalTypeId, int templateId)> AddJournalTypeTemplate{kCoClass, "AddJournalTypeTemplate",
                                                                                          Write};
inline constexpr FacadeOp<void(int journalTypeId, int templateId)> RemoveJournalTypeTemplate{kCoClass,
                                                                                             "RemoveJournalTypeTemplate", Write};
// The item one place later (step 1) or sooner (-1); nothing beyond either end.
inline constexpr FacadeOp<void(int templateId, int itemId, int step)> MoveTemplateItem{kCoClass, "MoveTemplateItem", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetTemplateItemSetting,  GetTemplateItems,       UpdateTemplateItemSettings, GetJournalTypeTemplates,
    GetStatusCheckTemplates, GetItemValues,          RemoveTemplateItem,         GetStatusCheckItems,
    AddTemplateItem,         AddJournalTypeTemplate, RemoveJournalTypeTemplate,  MoveTemplateItem};

} // namespace qor::AdminStatusCheckFacade
