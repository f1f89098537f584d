#pragma once

#include "CatalogueNodes.h"

namespace qor {

// "Case templates" below a casebook type: the type's care plan templates with their
// descriptions; the console only lists and deletes them.
class TZVCaseTemplateRootItem : public TZVCatalogueRootItem {
public:
    explicit TZVCaseTemplateRootItem(TScopeItems& collection);

    int JournalTypeID = 0;

    int Key() const override { return JournalTypeID; }
    QString DeleteQuestion(const QString& caption) const override;
};

} // namespace qor
