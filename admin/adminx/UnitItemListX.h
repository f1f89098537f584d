#pragma once

#include "AdminFormX.h"
#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

class QTableView;
class QTableWidget;

namespace qor {

class TDataSetGridModel;

// "Edit inventory unit items": adding, every active item the unit lacks, each with a check box
// and the unit's standard cost; editing, the one item, whose check box only the menu changes.
// OK adds the ticked items, updates the costs of those the unit has and removes the unticked.
class TZVEditInventoryUnitItem : public TZVStoredPosForm {
    Q_OBJECT
public:
    // inventoryId 0 adds.
    TZVEditInventoryUnitItem(const FacadeSession& session, int unitId, int inventoryId, QWidget* owner = nullptr);

    QTableWidget& Items() const { return *m_items; }
    // "Select All" and "Deselect all".
    void SelectAll(bool selected);
    void Save();

private:
    FacadeSession m_session;
    int m_unitId;
    int m_inventoryId;
    QTableWidget* m_items;
};

// True after OK when all was saved; a failure is shown and gives false.
bool EditInventoryUnitItemDialog(const FacadeSession& session, int unitId, int inventoryId, QWidget* owner);

// The items a unit stocks with the unit's cost of each.
class TZVInventoryUnitItemListX : public TZVArgumentFormX {
    Q_OBJECT
public:
    explicit TZVInventoryUnitItemListX(QWidget* parent);

    void DoRefresh() override;

    void AddInventoryItem();
    void EditFocused();
    // Removes the selected items from the unit after one question.
    void DeleteSelected();

    QTableView& Grid() const { return *m_grid; }

protected:
    // The unit.
    void TakeArguments(const QVariantList& arguments) override { m_unitId = arguments.value(0).toInt(); }
    QString AddMethod() const override { return QStringLiteral("AddInventoryItem"); }
    void RunAdd() override { AddInventoryItem(); }

private:
    // The InventoryID and BrandName of the row.
    std::pair<int, QString> RowAt(int row) const;

    int m_unitId = 0;
    TDataSetGridModel* m_model;
    QTableView* m_grid;
};

} // namespace qor
