#pragma once

#include "JournalBindingNodes.h"

#include <memory>

class QAction;
class QMenu;

namespace qor {

// "Time Series" below "Registers": "Templates" and "Row types".
class TZVTimeSerieRootItem : public TZVScopeItem {
public:
    explicit TZVTimeSerieRootItem(TScopeItems& collection);

    void Populate() override;
};

// "Templates": one node per template in the server's order; "New" and "Import" on the node.
class TZVTSTemplateRootItem : public TZVScopeItem {
public:
    explicit TZVTSTemplateRootItem(TScopeItems& collection);
    ~TZVTSTemplateRootItem() override;

    void Populate() override;
    QAction* ActionNew() const { return m_new; }
    QAction* ActionImport() const { return m_import; }

    // The template dialog on a new template; with OK the node is read again.
    void NewTemplate();

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_new = nullptr;
    QAction* m_import = nullptr;
};

// A template: its rows in their order with sort order, name and description. A double click
// edits the template, delete on the node deletes it, delete on a row takes the row out of the
// template; "Add row" and "Export" on the node, the row menu moves a row.
class TZVTSTemplateItem : public TZVCatalogueRootItem {
public:
    TZVTSTemplateItem(TScopeItems& collection, int groupId);
    ~TZVTSTemplateItem() override;

    int GroupID() const { return m_groupId; }
    int Key() const override { return m_groupId; }
    QString DeleteQuestion(const QString& caption) const override;
    QString RowName(const TZVCatalogueItem& row) const override;
    QAction* ActionAddRow() const { return m_addRow; }
    QAction* ActionExport() const { return m_export; }
    QAction* ActionMoveUp() const { return m_moveUp; }
    QAction* ActionMoveDown() const { return m_moveDown; }

    // The add-items dialog on the rows the template lacks; the chosen join its end in the
    // dialog's order. Cancel reads nothing again.
    void AddRows();
    // The row one place sooner (-1) or later (1), then the template read again.
    void MoveRow(const TZVCatalogueItem& row, int step);
    // Asks, then deletes the template; true when the console is to free the node.
    bool DeleteTemplate();

private:
    int m_groupId;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QMenu> m_rowMenu;
    QAction* m_addRow = nullptr;
    QAction* m_export = nullptr;
    QAction* m_moveUp = nullptr;
    QAction* m_moveDown = nullptr;
};

// "Row types": every row, edited on a double click in the row dialog; "New" on the node.
class TZVTSRowRootItem : public TZVCatalogueRootItem {
public:
    explicit TZVTSRowRootItem(TScopeItems& collection);
    ~TZVTSRowRootItem() override;

    QString DeleteQuestion(const QString& caption) const override;
    QAction* ActionNew() const { return m_new; }

    // The row dialog on a new row; with OK the node is read again.
    void NewRow();

private:
    std::unique_ptr<QMenu> m_menu;
    QAction* m_new = nullptr;
};

// "Time serie templates" below a casebook type: the templates it offers; "New" binds templates,
// active or not, delete takes one from the type.
class TZVJournalTimeSerieRootItem : public TZVJournalBindingRootItem {
public:
    explicit TZVJournalTimeSerieRootItem(TScopeItems& collection);
};

} // namespace qor
