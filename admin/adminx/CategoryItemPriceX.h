#pragma once

#include "AdminFormX.h"
#include "FacadeSession.h"
#include "ScreenCentredForm.h"

class QLineEdit;
class QTableView;
class QTableWidget;

namespace qor {

class TDataSetGridModel;

// "Price " followed by "(" and the name of the unit's default currency ")", or "Price " alone when
// the unit has none.
QString PriceCaption(const FacadeSession& session, int unitId);

// "Inventory price category : ": adding, every item of the unit without a price in the category,
// unchecked at 0, a typed price checking its row; editing, the one item, checked. OK saves the
// checked rows' prices and removes the unchecked ones from the category.
class TZVEditInventoryItemPrice : public TZVScreenCentredForm {
    Q_OBJECT
public:
    enum TColumn { colChecked, colName, colPrice };

    // inventoryId 0 adds. "No record found!" when the category term is missing.
    TZVEditInventoryItemPrice(const FacadeSession& session, int termId, int unitId, int inventoryId, QWidget* owner = nullptr);

    QLineEdit& CategoryName() const { return *m_categoryName; }
    QTableWidget& Items() const { return *m_items; }
    // "Select All" and "Deselect All".
    void CheckAll(bool checked);
    void Save();

private:
    void AddRow(int inventoryId, const QString& name, bool checked, qint64 price);
    // A typed price checks its row; a text that is no amount gives the row's price back.
    void PriceEdited(int row);

    FacadeSession m_session;
    int m_termId;
    int m_unitId;
    int m_inventoryId;
    QLineEdit* m_categoryName;
    QTableWidget* m_items;
};

// True when OK was pressed and the prices were saved; a failure is shown and gives false.
bool EditCategoryItemPricesDialog(int termId, const FacadeSession& session, int inventoryId, int unitId, QWidget* owner);

// The prices of one price category's items in one unit.
class TEcCategoryItemPriceX : public TZVArgumentFormX {
    Q_OBJECT
public:
    explicit TEcCategoryItemPriceX(QWidget* parent);

    void DoRefresh() override;
    void AddInventoryItems();
    void EditFocused();
    // Removes the selected items' prices after one question.
    void DeleteSelected();

    QTableView& Grid() const { return *m_grid; }

protected:
    // EcModuleID (kept, unused), TermID and UnitID.
    void TakeArguments(const QVariantList& arguments) override;
    QString AddMethod() const override { return QStringLiteral("AddInventoryItems"); }
    void RunAdd() override { AddInventoryItems(); }

private:
    // The InventoryID and BrandName of the row.
    std::pair<int, QString> RowAt(int row) const;

    int m_ecModuleId = 0;
    int m_termId = 0;
    int m_unitId = 0;
    TDataSetGridModel* m_model;
    QTableView* m_grid;
};

} // namespace qor
