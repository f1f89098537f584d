/*
 * Keeps the reorder levels of a unit's items in one department: a grid lists them, and a dialog
 * adds several or edits one. An inventory id of 0 means adding throughout, both as the dialog's
 * argument and as the answer for no focused row. When adding, items pass from the lookup box to
 * the pending rows and are written to the server only in Save; when editing, the quantities go
 * straight from the edits into the reloaded level. The six quantities are handled by index, so the
 * field names, the members, the edits and the column captions must keep one order. The grid is
 * loaded again after a change.
 */
#include "ReorderItemListX.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetGridModel.h"
#include "EditDialogRun.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "LookupBox.h"
#include "MessageDialogs.h"
#include "PendingDialog.h"
#include "QorAdminUtils.h"

#include <QDoubleValidator>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace qor {

namespace facade = InventoryAdminFacade;

namespace {

// The fields of the quantities, in the order of the dialog's edits.
const char* const kQuantityFields[] = {"ReorderQty", "MinQty", "MaxQty", "AverageQty", "MinOrderQty", "MaxOrderQty"};

// Quantities are typed and shown as the user writes numbers, without group separators.
QLocale QuantityLocale()
{
    // The validator, the parsing and the display share this locale, so a text shown by the dialog
    // can be read back by it. In an English locale 1234.5 appears as "1234.5", not "1,234.5".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Gives access to a quantity by its place in kQuantityFields: index 3 is average here,
// "AverageQty" there and "Avg. level" in the dialog. The index must be 0 to 5 and is not checked.
// The pointer leads into the argument and is good only as long as that lives.
std::optional<double>* QuantityAt(TReorderQuantities& quantities, int index)
{
    std::optional<double>* all[] = {&quantities.reorder, &quantities.minimum,      &quantities.maximum,
                                    &quantities.average, &quantities.minimumOrder, &quantities.maximumOrder};
    return all[index];
}

// Takes a copy because QuantityAt needs an object it may change. The row must already be in
// editing or appending state. An empty quantity is written as a cleared field, which keeps it
// apart from a typed 0.
void WriteQuantities(DataSet& row, TReorderQuantities quantities)
{
    for (int index = 0; index < 6; ++index) {
        Field& field = row.FieldByName(QLatin1String(kQuantityFields[index]));
        if (const std::optional<double>& value = *QuantityAt(quantities, index))
            field.SetAsFloat(*value);
        else
            field.Clear();
    }
}

// Empty and 0 both count as not set, so the order checks pass over them.
bool Above(const std::optional<double>& value)
{
    return value && *value > 0;
}

} // namespace

TZVEditReorderItem::TZVEditReorderItem(const FacadeSession& session, int unitId, int departmentId, int inventoryId,
                                       QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditReorderItem")), m_session(session), m_unitId(unitId),
      m_departmentId(departmentId), m_inventoryId(inventoryId), m_item(new TLookupBox("lcbInventory", false, this)),
      m_pending(PendingGrid({tr("Brand"), tr("Reorder Qty"), tr("Min Qty"), tr("Max Qty"), tr("Avg Qty"), tr("Min Order Qty"),
                             tr("Max Order Qty")},
                            this, [this](int row) { RemovePending(row); }))
{
    setWindowTitle(tr("Edit reorder items"));
    m_item->SetListColumns({tr("Brand"), tr("Code")}, false);
    // The mode is fixed for the life of the dialog; the pending grid and the "Add" button are
    // shown only when adding.
    const bool adding = inventoryId == 0;
    QList<std::pair<QString, QWidget*>> fields = {{tr("Inventory"), m_item}};
    const QStringList labels = {tr("Reorder level"), tr("Min level"), tr("Max level"),
                                tr("Avg. level"),    tr("Min order"), tr("Max order")};
    for (int index = 0; index < labels.size(); ++index) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edt") + QLatin1String(kQuantityFields[index]));
        // Allows numbers from 0 to 1e9 with up to four decimals; the edit owns the validator.
        auto* validator = new QDoubleValidator(0, 1e9, 4, edit);
        validator->setLocale(QuantityLocale());
        edit->setValidator(validator);
        fields.append({labels[index], edit});
        m_quantities.append(edit);
    }
    QPushButton* add = PlacePendingDialog(*this, fields, *m_pending, [this] { AddPending(); });
    m_pending->setVisible(adding);
    add->setVisible(adding);

    // Has to come before SetValue, since it fills the box and then clears the choice.
    OfferItems();
    if (!adding) {
        m_item->SetValue(inventoryId);
        const FacadeDataSet level = CoInventoryAdmin::CreateRemote(session.serverName)
                                        .Call(session.ticket, facade::GetReorderLevel, inventoryId, unitId, departmentId);
        // Quantities are shown only when the unit still offers the item and its level is stored;
        // otherwise the edits stay empty.
        if (m_item->count() > 0 && !level->IsEmpty()) {
            level->First();
            TReorderQuantities stored;
            for (int index = 0; index < 6; ++index) {
                const Field& field = level->FieldByName(QLatin1String(kQuantityFields[index]));
                // A null field leaves its quantity empty instead of showing 0.
                if (!field.IsNull())
                    *QuantityAt(stored, index) = field.AsFloat();
            }
            Show(stored);
        }
    }
}

// Rebuilds the choice from the server's items of the unit. When adding, items with a stored level
// and items already pending are left out: with items 3, 5 and 8, a level for 3 and 8 pending, only
// 5 is offered. It therefore has to run again after each change of m_rows.
void TZVEditReorderItem::OfferItems()
{
    const FacadeDataSet items =
        CoInventoryAdmin::CreateRemote(m_session.serverName).Call(m_session.ticket, facade::GetUnitItems, m_unitId);
    QList<int> leftOut;
    if (m_inventoryId == 0) {
        const FacadeDataSet levels = CoInventoryAdmin::CreateRemote(m_session.serverName)
                                         .Call(m_session.ticket, facade::GetReorderLevels, m_unitId, m_departmentId);
        for (levels->First(); !levels->Eof(); levels->Next())
            leftOut << levels->FieldByName(QStringLiteral("InventoryID")).AsInteger();
        for (const TPendingRow& row : m_rows)
            leftOut << row.inventoryId;
    }
    // Editing offers the edited item alone, adding the items without a level.
    const auto offers = [this, &leftOut](int id) { return m_inventoryId != 0 ? id == m_inventoryId : !leftOut.contains(id); };
    QList<TLookupRow> offered;
    for (items->First(); !items->Eof(); items->Next()) {
        const int id = items->FieldByName(QStringLiteral("InventoryID")).AsInteger();
        if (offers(id))
            offered.append({id,
                            {items->FieldByName(QStringLiteral("BrandName")).AsString(),
                             items->FieldByName(QStringLiteral("InventoryCode")).AsString()}});
    }
    // Sorted by brand, the first of the two texts given to each row, in the order of the user's
    // language.
    std::sort(offered.begin(), offered.end(),
              [](const auto& a, const auto& b) { return a.second.first().localeAwareCompare(b.second.first()) < 0; });
    m_item->FillRows(offered);
    m_item->SetValue({});
}

TReorderQuantities TZVEditReorderItem::Typed() const
{
    TReorderQuantities typed;
    for (int index = 0; index < 6; ++index) {
        bool number = false;
        const double value = QuantityLocale().toDouble(m_quantities[index]->text(), &number);
        // An empty or unreadable text leaves the quantity empty rather than 0.
        if (number)
            *QuantityAt(typed, index) = value;
    }
    return typed;
}

void TZVEditReorderItem::Show(const TReorderQuantities& quantities)
{
    // QuantityAt takes a reference it may change, so the const argument is copied first.
    TReorderQuantities shown = quantities;
    for (int index = 0; index < 6; ++index) {
        const std::optional<double>& value = *QuantityAt(shown, index);
        m_quantities[index]->setText(value ? QuantityLocale().toString(*value) : QString());
    }
}

void TZVEditReorderItem::AddPending()
{
    const TReorderQuantities typed = Typed();
    if (!m_item->Value().isValid())
        return;
    // Compares only when both numbers are above 0: a reorder level of 50 with a maximum order of
    // 40 is refused, with a maximum of 0 or none it passes. Equal values pass too.
    if (Above(typed.maximumOrder) && Above(typed.reorder) && *typed.reorder > *typed.maximumOrder) {
        m_quantities[0]->setFocus();
        ShowMessageDlg(tr("Reorder Level cannot be more than Maximum Order Qty"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // The same at the lower end: a reorder level of 5 with a minimum order of 10 is refused, 10
    // with 10 is accepted.
    if (Above(typed.minimumOrder) && Above(typed.reorder) && *typed.reorder < *typed.minimumOrder) {
        m_quantities[0]->setFocus();
        ShowMessageDlg(tr("Reorder Level cannot be less than Minimum Order Qty"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // m_rows and the pending grid grow together, so a grid row's number is also its index in
    // m_rows; RemovePending relies on that.
    m_rows.append({m_item->Value().toInt(), m_item->ShownText(), typed});
    // The brand first, then the six quantities, matching the captions given to PendingGrid.
    QStringList texts = {m_item->ShownText()};
    for (int index = 0; index < 6; ++index) {
        TReorderQuantities copy = typed;
        const std::optional<double>& value = *QuantityAt(copy, index);
        texts << (value ? QuantityLocale().toString(*value) : QString());
    }
    AppendPendingRow(*m_pending, texts);
    Show({});
    // Comes after the row has joined m_rows, so that the item just added is no longer offered.
    OfferItems();
    m_item->setFocus();
}

void TZVEditReorderItem::RemovePending(int row)
{
    // A row outside the list, such as -1 for no selection, is ignored.
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows.removeAt(row);
    m_pending->removeRow(row);
    // With the row gone from m_rows, its item can be chosen again.
    OfferItems();
}

void TZVEditReorderItem::Save()
{
    const auto inventory = [this] { return CoInventoryAdmin::CreateRemote(m_session.serverName); };
    if (m_inventoryId != 0) {
        // The level is read again at saving, and only its quantities are overwritten, so its other
        // fields keep what the server has now.
        FacadeDataSet level = inventory().Call(m_session.ticket, facade::GetReorderLevel, m_inventoryId, m_unitId,
                                               m_departmentId);
        // Without a stored level there is nothing to edit, and nothing is sent.
        if (level->IsEmpty())
            return;
        level->First();
        level->Edit();
        WriteQuantities(*level, Typed());
        level->Post();
        inventory().Call(m_session.ticket, facade::SaveReorderLevels, FacadeDelta(*level));
        return;
    }
    // Only rows collected with "Add" are saved; quantities still standing in the edits are not.
    // Each row gets a new level set and a save call of its own, in the order they were added.
    for (const TPendingRow& pending : m_rows) {
        FacadeDataSet level = inventory().Call(m_session.ticket, facade::NewReorderLevel);
        level->Append();
        // Item, unit and department together identify the level, as in the arguments of
        // GetReorderLevel.
        level->FieldByName(QStringLiteral("InventoryID")).SetAsInteger(pending.inventoryId);
        level->FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_unitId);
        level->FieldByName(QStringLiteral("DepartmentID")).SetAsInteger(m_departmentId);
        WriteQuantities(*level, pending.quantities);
        level->Post();
        inventory().Call(m_session.ticket, facade::SaveReorderLevels, FacadeDelta(*level));
    }
}

bool EditReorderItemDialog(const FacadeSession& session, int unitId, int departmentId, int inventoryId, QWidget* owner)
{
    return ExecAndSave<TZVEditReorderItem>(session, unitId, departmentId, inventoryId, owner);
}

TZVInventoryReorderItemListX::TZVInventoryReorderItemListX(QWidget* parent)
    : TZVArgumentFormX(parent), m_model(new TDataSetGridModel({{"InventoryCode"},
                                                               {"BrandName", 200},
                                                               {"ReorderQty"},
                                                               {"MinQty"},
                                                               {"MaxQty"},
                                                               {"AverageQty"},
                                                               {"MinOrderQty"},
                                                               {"MaxOrderQty"}},
                                                              this)),
      m_grid(new QTableView(this))
{
    setObjectName(QStringLiteral("ZVInventoryReorderItemListX"));
    m_grid->setObjectName(QStringLiteral("grdReorderItems"));
    PlaceRowGrid(
        *m_grid, *m_model, QAbstractItemView::SingleSelection, [this] { DeleteFocused(); }, [this] { EditFocused(); });
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // One caption for each column given to the model above, in the same order.
    m_model->SetCaptions({tr("Code"), tr("Brand"), tr("Reorder Qty"), tr("Min Qty"), tr("Max Qty"), tr("Avg Qty"),
                          tr("Min Order Qty"), tr("Max Order Qty")});
}

void TZVInventoryReorderItemListX::TakeArguments(const QVariantList& arguments)
{
    // A missing argument reads as 0. Both ids must be set before DoRefresh, which asks for the
    // levels by them.
    m_unitId = arguments.value(0).toInt();
    m_departmentId = arguments.value(1).toInt();
}

void TZVInventoryReorderItemListX::DoRefresh()
{
    m_model->Attach(
        CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::GetReorderLevels, m_unitId, m_departmentId));
    // Puts the focus on the first row, so that editing and deleting have a row to work on after a
    // load.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

std::pair<int, QString> TZVInventoryReorderItemListX::Focused() const
{
    DataSet* rows = m_model->Rows();
    const QModelIndex focused = m_grid->currentIndex();
    if (rows == nullptr || !focused.isValid())
        return {0, {}};
    // Moves the data cursor to the focused row. RecNo counts from 1 and grid rows from 0: row 0
    // with the cursor on record 4 gives 0 + 1 - 4 = -3.
    rows->MoveBy(focused.row() + 1 - rows->RecNo());
    return {rows->FieldByName(QStringLiteral("InventoryID")).AsInteger(),
            rows->FieldByName(QStringLiteral("BrandName")).AsString()};
}

void TZVInventoryReorderItemListX::AddInventory()
{
    if (EditReorderItemDialog({FacadeServer(), Ticket()}, m_unitId, m_departmentId, 0, this))
        DoRefresh();
}

void TZVInventoryReorderItemListX::EditFocused()
{
    const int inventoryId = Focused().first;
    // The test for 0 matters: passed on, it would open the dialog for adding instead of editing.
    if (inventoryId != 0 && EditReorderItemDialog({FacadeServer(), Ticket()}, m_unitId, m_departmentId, inventoryId, this))
        DoRefresh();
}

void TZVInventoryReorderItemListX::DeleteFocused()
{
    const auto [inventoryId, brand] = Focused();
    // The brand is put in angle brackets first and then into the question. No focused row, or any
    // answer but Yes, leaves the level alone.
    if (inventoryId == 0 || ShowMessageDlg(tr("Do you want to delete reorder item %1 ?").arg(QStringLiteral("<%1>").arg(brand)),
                                           MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // The deletion is made in a freshly loaded set of this one level and sent as its delta; the
    // grid's own rows stay untouched until the reload.
    FacadeDataSet level = CoInventoryAdmin::CreateRemote(FacadeServer())
                              .Call(Ticket(), facade::GetReorderLevel, inventoryId, m_unitId, m_departmentId);
    CoInventoryAdmin::CreateRemote(FacadeServer())
        .Call(Ticket(), facade::SaveReorderLevels, FacadeDelta(WithFirstRowDeleted(*level)));
    DoRefresh();
}

} // namespace qor
