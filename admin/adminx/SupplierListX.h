#pragma once

#include "AdminFormX.h"
#include "FacadeSession.h"
#include "LookupBox.h"
#include "ScreenCentredForm.h"

class QLineEdit;
class QTableWidget;
class QTreeWidget;

namespace qor {

class TLookupBox;

// "Edit supplier items": adding, several items of one supplier collected with "Add" (only active
// items the supplier does not supply yet and that are not pending); editing, the unit, unit cost
// and quantity of one item.
class TZVEditSupplierItem : public TZVScreenCentredForm {
    Q_OBJECT
public:
    struct TEntry {
        int uomId = 0;
        qint64 unitCost = 0; // ten-thousandths
        double qty = 0;
    };

    // inventoryId 0 adds.
    TZVEditSupplierItem(const FacadeSession& session, int supplierId, int inventoryId, const TEntry& entry,
                        QWidget* owner = nullptr);

    // "Add": the chosen item with its unit, cost and quantity joins the pending rows; nothing
    // without an item. A quantity or cost that is no number is refused with its conversion error.
    void AddPending();
    void RemovePending(int row);
    void Save();

    TLookupBox& Item() const { return *m_item; }
    TLookupBox& Unit() const { return *m_unit; }
    QLineEdit& UnitCost() const { return *m_unitCost; }
    QLineEdit& Qty() const { return *m_qty; }
    QTableWidget& Pending() const { return *m_pending; }

private:
    struct TPendingRow {
        int inventoryId;
        TEntry entry;
    };

    // The active items that are neither the supplier's nor pending (with includePending).
    void FilterItems(bool includePending);
    // The chosen item's base unit is proposed.
    void ProposeUnit();
    TEntry Typed() const;

    FacadeSession m_session;
    int m_supplierId;
    int m_inventoryId;
    TLookupBox* m_item;
    TLookupBox* m_unit;
    QLineEdit* m_unitCost;
    QLineEdit* m_qty;
    QTableWidget* m_pending;
    QList<TLookupRow> m_activeItems;
    QList<TPendingRow> m_rows;
};

// True when OK was pressed and the save succeeded; a failure is shown and gives false.
bool EditSupplierItemDialog(const FacadeSession& session, int supplierId, int inventoryId,
                            const TZVEditSupplierItem::TEntry& entry, QWidget* owner);

// "Inventory supplier": adding, several addresses that are no suppliers yet, each with a credit
// term, a currency and lead days, collected with "Add"; editing, those three of one supplier.
class TfrmEditSupplier : public TZVScreenCentredForm {
    Q_OBJECT
public:
    struct TEntry {
        int creditTermId = 0;
        int currencyId = 0;
        int leadDays = 0;
    };

    // supplierId 0 adds.
    TfrmEditSupplier(const FacadeSession& session, int supplierId, const TEntry& entry, QWidget* owner = nullptr);

    // "Add": the chosen address with its terms and lead days (blank: 0) joins the pending rows;
    // nothing without an address. The lead days are kept for the next row.
    void AddPending();
    void RemovePending(int row);
    void Save();

    TLookupBox& Supplier() const { return *m_supplier; }
    TLookupBox& CreditTerm() const { return *m_creditTerm; }
    TLookupBox& Currency() const { return *m_currency; }
    QLineEdit& LeadDays() const { return *m_leadDays; }
    QTableWidget& Pending() const { return *m_pending; }

private:
    struct TPendingRow {
        int supplierId;
        TEntry entry;
    };

    // The addresses that are neither suppliers nor pending (with includePending).
    void FilterSuppliers(bool includePending);
    TEntry Typed() const;

    FacadeSession m_session;
    int m_supplierId;
    TLookupBox* m_supplier;
    TLookupBox* m_creditTerm;
    TLookupBox* m_currency;
    QLineEdit* m_leadDays;
    QTableWidget* m_pending;
    QList<TLookupRow> m_candidates;
    QList<TPendingRow> m_rows;
};

// True when OK was pressed and the save succeeded; a failure is shown and gives false.
bool EditSupplierDialog(const FacadeSession& session, int supplierId, const TfrmEditSupplier::TEntry& entry, QWidget* owner);

// The inventory suppliers with, below each, the items it supplies.
class TZVSupplierListX : public TZVArgumentFormX {
    Q_OBJECT
public:
    enum TColumn { colName, colDetail, colUnit, colUnitCost, colQty };

    explicit TZVSupplierListX(QWidget* parent);

    void DoRefresh() override;
    void AddSupplier();
    // "Add inventory" for the focused supplier (or the supplier of the focused item).
    void AddInventory();
    // "Properties" and the double click of the focused row.
    void EditFocused();
    // "Remove" of the focused row after its question: a supplier with all its items first.
    void RemoveFocused();
    // The actions of the focused row's menu; "Add inventory" enabled only with suppliers listed.
    QList<QAction*> MenuOfFocused() const;

    QTreeWidget& Tree() const { return *m_tree; }

protected:
    void TakeArguments(const QVariantList&) override {}
    QString AddMethod() const override { return QStringLiteral("AddSupplier"); }
    void RunAdd() override { AddSupplier(); }

private:
    QAction* NewAction(const QString& caption, const char* name, void (TZVSupplierListX::*command)());

    QTreeWidget* m_tree;
    QAction* m_removeSupplier;
    QAction* m_supplierProperties;
    QAction* m_addInventory;
    QAction* m_removeItem;
    QAction* m_itemProperties;
};

} // namespace qor
