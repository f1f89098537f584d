#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Case templates" below a casebook type: the type's care plan templates with their
// descriptions; the console lists and deletes them and brings them in by "Import".
class TZVCaseTemplateRootItem : public TZVCatalogueRootItem {
public:
    explicit TZVCaseTemplateRootItem(TScopeItems& collection);
    ~TZVCaseTemplateRootItem() override;

    int JournalTypeID = 0;

    int Key() const override { return JournalTypeID; }
    QString DeleteQuestion(const QString& caption) const override;
    QAction* ActionImport() const { return m_import; }

private:
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QMenu> m_rowMenu;
    QAction* m_import = nullptr;
};

} // namespace qor
