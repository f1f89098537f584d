#pragma once

#include "AdminFormX.h"
#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <QList>
#include <optional>

class QLineEdit;
class QTableView;
class QTableWidget;

namespace qor {

class TDataSetGridModel;
class TLookupBox;

// The six quantities of a reorder level, each empty or a number.
struct TReorderQuantities {
    std::optional<double> reorder, minimum, maximum, average, minimumOrder, maximumOrder;
};

// "Edit reorder items": adding, the reorder levels of several items of the unit that have none
// in the department yet, collected with "Add" and saved on OK; editing, the quantities of one
// item's level.
class TZVEditReorderItem : public TZVStoredPosForm {
    Q_OBJECT
public:
    // inventoryId 0 adds.
    TZVEditReorderItem(const FacadeSession& session, int unitId, int departmentId, int inventoryId, QWidget* owner = nullptr);

    // "Add": the chosen item with the quantities typed joins the pending rows, unless its reorder
    // level lies above the largest or below the smallest order.
    void AddPending();
    // Removes the pending row; its item is offered again.
    void RemovePending(int row);
    // Saves the pending rows or the edited level.
    void Save();

    TLookupBox& Item() const { return *m_item; }
    QLineEdit& Quantity(int index) const { return *m_quantities.at(index); }
    QTableWidget& Pending() const { return *m_pending; }

private:
    struct TPendingRow {
        int inventoryId;
        QString brand;
        TReorderQuantities quantities;
    };

    void OfferItems();
    TReorderQuantities Typed() const;
    void Show(const TReorderQuantities& quantities);

    FacadeSession m_session;
    int m_unitId;
    int m_departmentId;
    int m_inventoryId;
    TLookupBox* m_item;
    QList<QLineEdit*> m_quantities;
    QTableWidget* m_pending;
    QList<TPendingRow> m_rows;
};

// True after OK when the save succeeded; a failure is shown and gives false.
bool EditReorderItemDialog(const FacadeSession& session, int unitId, int departmentId, int inventoryId, QWidget* owner);

// The reorder levels of the items of a unit in one of its departments.
class TZVInventoryReorderItemListX : public TZVArgumentFormX {
    Q_OBJECT
public:
    explicit TZVInventoryReorderItemListX(QWidget* parent);

    void DoRefresh() override;

    void AddInventory();
    void EditFocused();
    void DeleteFocused();

    QTableView& Grid() const { return *m_grid; }

protected:
    // The unit and the department.
    void TakeArguments(const QVariantList& arguments) override;
    QString AddMethod() const override { return QStringLiteral("AddInventory"); }
    void RunAdd() override { AddInventory(); }

private:
    // The InventoryID and BrandName of the focused row; 0 for none.
    std::pair<int, QString> Focused() const;

    int m_unitId = 0;
    int m_departmentId = 0;
    TDataSetGridModel* m_model;
    QTableView* m_grid;
};

} // namespace qor
