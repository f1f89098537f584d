#pragma once

#include "JournalBindingNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Status check templates" below "Registers": one node per template, by name, inactive ones in
// brackets; "Import" on the node.
class TZVStatusCheckRootItem : public TZVScopeItem {
public:
    explicit TZVStatusCheckRootItem(TScopeItems& collection);
    ~TZVStatusCheckRootItem() override;

    void Populate() override;
    QAction* ActionImport() const { return m_import; }

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_import = nullptr;
};

// A status-check template: its items in their order with sort order, name and description. A
// double click edits an item's default and remark value; "New item" adds active items, delete
// removes an item from the template and the row menu moves one.
class TZVStatusCheckTemplteItem : public TZVCatalogueRootItem {
public:
    TZVStatusCheckTemplteItem(TScopeItems& collection, int templateId);
    ~TZVStatusCheckTemplteItem() override;

    int TemplateID() const { return m_templateId; }
    int Key() const override { return m_templateId; }
    QString DeleteQuestion(const QString& caption) const override;
    QString RowName(const TZVCatalogueItem& row) const override;
    QAction* ActionNewItem() const { return m_newItem; }
    QAction* ActionExport() const { return m_export; }
    QAction* ActionMoveUp() const { return m_moveUp; }
    QAction* ActionMoveDown() const { return m_moveDown; }

    // The add-items dialog on the active items the template lacks; read again also after Cancel.
    void AddItems();
    // The item one place sooner (-1) or later (1), then the template read again.
    void MoveItem(const TZVCatalogueItem& row, int step);
    // The item's dialog; the rows show no setting, so nothing is read again.
    void EditItem(int itemId);

private:
    int m_templateId;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QMenu> m_rowMenu;
    QAction* m_newItem = nullptr;
    QAction* m_export = nullptr;
    QAction* m_moveUp = nullptr;
    QAction* m_moveDown = nullptr;
};

// "Status check templates" below a casebook type: the templates it offers; "Add" binds active
// templates, delete takes one from the type.
class TZVJournalStatusCheckRootItem : public TZVJournalBindingRootItem {
public:
    explicit TZVJournalStatusCheckRootItem(TScopeItems& collection);
};

} // namespace qor
