#pragma once

#include "AdminFormX.h"

class QAction;
class QTableView;

namespace qor {

class TDataSetGridModel;
class TZVEditInventory;

// The inventory items of one status (active, or deleted and discontinued): code, brand, generic,
// category and base unit. "Delete" marks an item deleted; "Properties", a double click and
// AddItem open the item editor and save what it holds after OK.
class TZVInventoryItemX : public TZVArgumentFormX {
    Q_OBJECT
public:
    explicit TZVInventoryItemX(QWidget* parent);

    void DoRefresh() override;

    // A new item in the editor; the list is reloaded afterwards.
    void AddItem();
    // The focused item in the editor; nothing when the server has it no more.
    void EditItem();
    // "Delete": after the question the focused item gets the status "D".
    void DeleteItem();
    // The editor's registrations, discontinuation, pictures and related units under the item id.
    void SaveItemDetails(int inventoryId, TZVEditInventory& editor);

    QTableView& Grid() const { return *m_grid; }
    // The InventoryID of the focused row; 0 for none.
    int FocusedItemID() const;

protected:
    // The status: active unless the first argument is false.
    void TakeArguments(const QVariantList& arguments) override;
    QString AddMethod() const override { return QStringLiteral("AddItem"); }
    void RunAdd() override { AddItem(); }

private:
    // Saves the item and its details after OK; the item's id.
    void SaveEditor(TZVEditInventory& editor);

    bool m_active = true;
    TDataSetGridModel* m_model;
    QTableView* m_grid;
};

} // namespace qor
