#pragma once

#include "CatalogueNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Keywords" below a casebook type: the keywords its notes offer, in their order. Keywords are
// added from the term picker or created in the term editor; delete removes a keyword from the
// subset and leaves the term.
class TZVCBKeywordRootItem : public TZVCatalogueRootItem {
public:
    explicit TZVCBKeywordRootItem(TScopeItems& collection);
    ~TZVCBKeywordRootItem() override;

    int JournalTypeID = 0;

    int Key() const override { return JournalTypeID; }
    QString DeleteQuestion(const QString& caption) const override;
    QAction* ActionAddKeyword() const { return m_addKeyword; }
    QAction* ActionAddNewKeyword() const { return m_addNewKeyword; }
    QAction* ActionExport() const { return m_export; }
    QAction* ActionImport() const { return m_import; }

    // "Add keyword": the picker on the active keywords outside the subset; the chosen join it.
    void AddKeywords();
    // "Add new keyword": the term editor on a new keyword, which joins the subset once saved.
    void AddNewKeyword();
    // Adds the keyword to the subset and its row to the node.
    void AddKeywordToSubset(int termId);

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_addKeyword = nullptr;
    QAction* m_addNewKeyword = nullptr;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
};

} // namespace qor
