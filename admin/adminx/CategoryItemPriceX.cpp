/*
 * Lists and edits the prices that one price category, identified by a term id, holds for the items
 * of one unit. The view loads its rows through the facade and opens the dialog with item id 0 to
 * add or a row's id to edit, reloading after a successful save. The dialog loads everything in its
 * constructor, keeps ids and raw prices in its table cells and sends nothing until Save. Save
 * splits the table into new, changed and removed prices and sends them as deltas.
 */
#include "CategoryItemPriceX.h"

#include "AdminFacades.h"
#include "AdminTermFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetGridModel.h"
#include "DialogButtons.h"
#include "EditDialogRun.h"
#include "EcMoney.h"
#include "EconomyFunctions.h"
#include "Error.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace facade = InventoryAdminFacade;

namespace {

// The role holds a different value in each column: the inventory id on the name cell, the raw
// amount on the price cell. Save reads these and never the displayed text.
constexpr int kRawRole = Qt::UserRole;

TRemoteFacade Inventory(const FacadeSession& session)
{
    return CoInventoryAdmin::CreateRemote(session.serverName);
}

} // namespace

QString PriceCaption(const FacadeSession& session, int unitId)
{
    // DefCurrency holds a term id, so the name takes a second call. A unit without settings, a
    // null currency or a missing term leaves this empty, and the result is then "Price " with its
    // trailing blank. A term named Euro gives "Price (Euro)".
    QString currency;
    const FacadeDataSet setting = Inventory(session).Call(session.ticket, facade::GetUnitSetting, unitId);
    if (!setting->IsEmpty()) {
        setting->First();
        const Field& defCurrency = setting->FieldByName(QStringLiteral("DefCurrency"));
        if (!defCurrency.IsNull()) {
            const FacadeDataSet term = CoAdminTerm::CreateRemote(session.serverName)
                                           .Call(session.ticket, AdminTermFacade::GetTerm, defCurrency.AsInteger());
            if (!term->IsEmpty()) {
                term->First();
                currency = QStringLiteral("(") + term->FieldByName(QStringLiteral("TermName")).AsString() + QStringLiteral(")");
            }
        }
    }
    return QStringLiteral("Price ") + currency;
}

TZVEditInventoryItemPrice::TZVEditInventoryItemPrice(const FacadeSession& session, int termId, int unitId, int inventoryId,
                                                     QWidget* owner)
    : TZVScreenCentredForm(owner, QStringLiteral("ZVEditInventoryItemPrice")), m_session(session), m_termId(termId),
      m_unitId(unitId), m_inventoryId(inventoryId), m_categoryName(new QLineEdit(this)), m_items(new QTableWidget(0, 3, this))
{
    setWindowTitle(tr("Inventory price category : "));
    m_categoryName->setObjectName(QStringLiteral("edtCategory"));
    m_categoryName->setReadOnly(true);
    m_items->setObjectName(QStringLiteral("grdItems"));
    m_items->setHorizontalHeaderLabels({{}, tr("Name"), PriceCaption(session, unitId)});
    m_items->setColumnWidth(colChecked, 50);
    m_items->setColumnWidth(colName, 350);
    m_items->setColumnWidth(colPrice, 80);
    m_items->verticalHeader()->hide();
    m_items->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const bool checked : {true, false}) {
        auto* action = new QAction(checked ? tr("Select All") : tr("Deselect All"), m_items);
        action->setObjectName(checked ? QStringLiteral("miSelectAll") : QStringLiteral("miDeselectAll"));
        connect(action, &QAction::triggered, this, [this, checked] { CheckAll(checked); });
        m_items->addAction(action);
    }

    const FacadeDataSet category =
        CoAdminTerm::CreateRemote(session.serverName).Call(session.ticket, AdminTermFacade::GetTerm, termId);
    // Thrown from the constructor, so no dialog exists for a category that is gone.
    if (category->IsEmpty())
        throw Exception(QStringLiteral("No record found!"));
    category->First();
    m_categoryName->setText(category->FieldByName(QStringLiteral("TermName")).AsString());
    const FacadeDataSet items = Inventory(session).Call(session.ticket, facade::GetUnitItems, unitId);
    const FacadeDataSet prices = Inventory(session).Call(session.ticket, facade::GetCategoryPrices, unitId, termId);
    for (items->First(); !items->Eof(); items->Next()) {
        const int id = items->FieldByName(QStringLiteral("InventoryID")).AsInteger();
        const QString brand = items->FieldByName(QStringLiteral("BrandName")).AsString();
        // Locate also puts the cursor on the found price, which the read of Price below depends
        // on. With items 5 and 7 and a price for 5 only, adding lists just 7, unchecked at 0;
        // editing 5 lists just 5, checked with its price. An edited item that has no price starts
        // at 0.
        const bool priced = prices->Locate(QStringLiteral("InventoryID"), id);
        if (inventoryId == 0 && !priced)
            AddRow(id, brand, false, 0);
        else if (inventoryId != 0 && id == inventoryId)
            AddRow(id, brand, true, priced ? prices->FieldByName(QStringLiteral("Price")).AsCurrencyRaw() : 0);
    }
    // Sorted once, after filling. Whole rows move, so the ids and raw prices stay with their
    // names, and later edits do not reorder the table.
    m_items->sortItems(colName);
    // Connected only after the rows are filled: setItem also reports a changed cell, and each
    // filled price would count as typed and check its row.
    connect(m_items, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (column == colPrice)
            PriceEdited(row);
    });
    if (m_items->rowCount() > 0)
        m_items->setCurrentCell(0, colName);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Price category name:"), this));
    layout->addWidget(m_categoryName);
    layout->addWidget(m_items, 1);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    // OK only accepts the dialog; no price is sent until Save runs.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons.box);
    resize(540, 400);
}

void TZVEditInventoryItemPrice::AddRow(int inventoryId, const QString& name, bool checked, qint64 price)
{
    const int row = m_items->rowCount();
    m_items->insertRow(row);
    auto* check = new QTableWidgetItem;
    check->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // When editing one item the user cannot toggle the box. The flags restrict the user only, so
    // CheckAll still changes it.
    check->setFlags(m_inventoryId == 0 ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
    m_items->setItem(row, colChecked, check);
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setData(kRawRole, inventoryId);
    nameItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m_items->setItem(row, colName, nameItem);
    auto* priceItem = new QTableWidgetItem(EcAmountText(price));
    priceItem->setData(kRawRole, price);
    m_items->setItem(row, colPrice, priceItem);
}

void TZVEditInventoryItemPrice::PriceEdited(int row)
{
    QTableWidgetItem* price = m_items->item(row, colPrice);
    // The calls below change cells of this same table; without the blocker they would report new
    // changes and enter this method again.
    const QSignalBlocker quiet(m_items);
    if (const std::optional<qint64> typed = EcMoneyFromText(price->text())) {
        price->setData(kRawRole, *typed);
        m_items->item(row, colChecked)->setCheckState(Qt::Checked);
    }
    // Runs in both cases. A valid amount is shown again in the standard format; for other text the
    // raw value is unchanged, so the previous price returns.
    price->setText(EcAmountText(price->data(kRawRole).toLongLong()));
}

void TZVEditInventoryItemPrice::CheckAll(bool checked)
{
    // These changes are in the check column, which the cellChanged handler ignores, so prices are
    // untouched.
    for (int row = 0; row < m_items->rowCount(); ++row)
        m_items->item(row, colChecked)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    if (m_items->rowCount() > 0)
        m_items->setCurrentCell(0, colName);
}

void TZVEditInventoryItemPrice::Save()
{
    // Fetched anew when saving, so the split below follows the prices stored now and not those
    // from when the dialog opened.
    FacadeDataSet existing = Inventory(m_session).Call(m_session.ticket, facade::GetCategoryPriceRows, m_unitId, m_termId);
    FacadeDataSet added;
    QList<int> unchecked;
    for (int row = 0; row < m_items->rowCount(); ++row) {
        const int id = m_items->item(row, colName)->data(kRawRole).toInt();
        const qint64 price = m_items->item(row, colPrice)->data(kRawRole).toLongLong();
        if (m_items->item(row, colChecked)->checkState() != Qt::Checked) {
            unchecked << id;
            continue;
        }
        if (m_inventoryId != 0 && id != m_inventoryId)
            continue;
        // An item that already has a price is updated in place, even if the price appeared while
        // the dialog was open, so it does not get a second row.
        if (existing->Locate(QStringLiteral("InventoryID"), id)) {
            existing->Edit();
            existing->FieldByName(QStringLiteral("Price")).SetAsCurrencyRaw(price);
            existing->Post();
            continue;
        }
        // The row set for new prices is requested only when the first one is needed; saving pure
        // changes or removals skips this call.
        if (!added)
            added = Inventory(m_session).Call(m_session.ticket, facade::NewCategoryPrices);
        added->Append();
        added->FieldByName(QStringLiteral("InventoryID")).SetAsInteger(id);
        added->FieldByName(QStringLiteral("Price")).SetAsCurrencyRaw(price);
        added->FieldByName(QStringLiteral("TermID")).SetAsInteger(m_termId);
        added->FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_unitId);
        added->Post();
    }
    // New prices go in a call of their own before the changes and removals, so a failure in the
    // later call leaves them already sent.
    if (added && !added->IsEmpty())
        Inventory(m_session).Call(m_session.ticket, facade::SaveCategoryPrices, FacadeDelta(*added));
    // Tested before the removals below: deleting the last price empties the set, but its delta
    // must still be sent.
    if (existing->IsEmpty())
        return;
    // Most unchecked rows when adding never had a price; Locate does not find them and they are
    // skipped.
    for (const int id : unchecked)
        if (existing->Locate(QStringLiteral("InventoryID"), id))
            existing->Delete();
    Inventory(m_session).Call(m_session.ticket, facade::SaveCategoryPrices, FacadeDelta(*existing));
}

bool EditCategoryItemPricesDialog(int termId, const FacadeSession& session, int inventoryId, int unitId, QWidget* owner)
{
    // The order of the ids differs from this function's own parameters. All three are int, so the
    // compiler would not notice a swap.
    return ExecAndSave<TZVEditInventoryItemPrice>(session, termId, unitId, inventoryId, owner);
}

TEcCategoryItemPriceX::TEcCategoryItemPriceX(QWidget* parent)
    : TZVArgumentFormX(parent), m_model(new TDataSetGridModel({{"BrandName", 370}, {"Price", 120, true}}, this)),
      m_grid(new QTableView(this))
{
    setObjectName(QStringLiteral("EcCategoryItemPriceX"));
    m_grid->setObjectName(QStringLiteral("grdPrices"));
    PlaceRowGrid(
        *m_grid, *m_model, QAbstractItemView::ExtendedSelection, [this] { DeleteSelected(); }, [this] { EditFocused(); });
}

void TEcCategoryItemPriceX::TakeArguments(const QVariantList& arguments)
{
    // A missing argument becomes 0, because value() returns an invalid QVariant beyond the end of
    // the list.
    m_ecModuleId = arguments.value(0).toInt();
    m_termId = arguments.value(1).toInt();
    m_unitId = arguments.value(2).toInt();
}

void TEcCategoryItemPriceX::DoRefresh()
{
    const FacadeSession session{FacadeServer(), Ticket()};
    m_model->Attach(Inventory(session).Call(Ticket(), facade::GetCategoryPrices, m_unitId, m_termId));
    // Makes the first row current so that Properties has a row to work on. An empty list has no
    // current row, and EditFocused then does nothing.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    // Set on each reload because the currency depends on the unit, which is unknown when the model
    // is built.
    m_model->SetCaptions({tr("Brand"), PriceCaption(session, m_unitId)});
}

// Although const, this moves the cursor of the rows shared with the model. RecNo counts from 1:
// for row 2 with the cursor on record 5 the move is 2 + 1 - 5 = -2, ending on record 3.
std::pair<int, QString> TEcCategoryItemPriceX::RowAt(int row) const
{
    DataSet* rows = m_model->Rows();
    rows->MoveBy(row + 1 - rows->RecNo());
    return {rows->FieldByName(QStringLiteral("InventoryID")).AsInteger(),
            rows->FieldByName(QStringLiteral("BrandName")).AsString()};
}

void TEcCategoryItemPriceX::AddInventoryItems()
{
    if (EditCategoryItemPricesDialog(m_termId, {FacadeServer(), Ticket()}, 0, m_unitId, this))
        DoRefresh();
}

void TEcCategoryItemPriceX::EditFocused()
{
    if (!m_grid->currentIndex().isValid())
        return;
    if (EditCategoryItemPricesDialog(m_termId, {FacadeServer(), Ticket()}, RowAt(m_grid->currentIndex().row()).first, m_unitId,
                                     this))
        DoRefresh();
}

void TEcCategoryItemPriceX::DeleteSelected()
{
    const QModelIndexList selected = m_grid->selectionModel()->selectedRows();
    const QString question = selected.size() == 1 && m_grid->currentIndex().isValid()
                                 ? tr("Do you want to delete inventory item %1 ?")
                                       .arg(QStringLiteral("<%1>").arg(RowAt(m_grid->currentIndex().row()).second))
                                 : tr("Do you want to delete %1 inventory items ?").arg(selected.size());
    if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // The ids are collected first, so the deleting loop depends neither on the selection nor on
    // the cursor.
    QList<int> ids;
    for (const QModelIndex& row : selected)
        ids << RowAt(row.row()).first;
    const FacadeSession session{FacadeServer(), Ticket()};
    for (const int id : ids) {
        // Each price is fetched as a row set of its own and deleted there; the grid's rows stay as
        // they are until DoRefresh. An exception ends the loop, and the deletions sent before it
        // remain.
        FacadeDataSet price = Inventory(session).Call(Ticket(), facade::GetCategoryPrice, m_unitId, m_termId, id);
        Inventory(session).Call(Ticket(), facade::SaveCategoryPrices, FacadeDelta(WithFirstRowDeleted(*price)));
    }
    DoRefresh();
}

} // namespace qor
