#pragma once

#include "FacadeOp.h"

namespace qor {

// The operations of a co-class's template store (template lists and their items), each
// edition with its own names: PrescSVTemplatesFacade.h and PrescFacade.h.
struct TemplateStoreOperations {
    FacadeOp<FacadeDataSet(int userId)> getTemplateLists;
    FacadeOp<FacadeDataSet(int listId)> getTemplateList;
    FacadeOp<FacadeDataSet()> newTemplateList;
    FacadeOp<int(FacadeDelta list)> saveTemplateList;
    FacadeOp<void(int listId)> deleteTemplateList;
    FacadeOp<FacadeDataSet(QString listIds)> getTemplateItems;
    FacadeOp<FacadeDataSet(int itemId)> getTemplateItem;
    FacadeOp<FacadeDataSet()> newTemplateItem;
    FacadeOp<int(FacadeDelta item)> saveTemplateItem;
    // A subgroup with everything below it (the international edition's takes a template too).
    FacadeOp<void(int itemId)> deleteGroup;
};

} // namespace qor
