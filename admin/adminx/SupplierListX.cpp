/*
 * Shows suppliers and their items in a two-level tree and edits them through two dialogs, reading
 * and writing by remote calls. DoRefresh builds the rows and keeps ids and raw values under
 * item-data roles, from which the commands read them with Strict. Each dialog has two modes: with
 * id 0 it gathers pending rows and saves them one by one, otherwise it hides the pending grid and
 * edits one stored record. A successful save or removal ends in DoRefresh, which replaces the
 * tree's rows, so a row pointer must not be used after it.
 */
#include "SupplierListX.h"

#include "AdminFacades.h"
#include "AdminTermFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EditDialogRun.h"
#include "EcMoney.h"
#include "EconomyFunctions.h"
#include "Error.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "LookupBox.h"
#include "MessageDialogs.h"
#include "PendingDialog.h"
#include "QorAdminUtils.h"

#include <QAction>
#include <QFont>
#include <QHash>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace facade = InventoryAdminFacade;

namespace {

// The kept values sit in this column whatever text they belong to, so data and setData must both
// name it.
constexpr int colName = TZVSupplierListX::colName;

// The roles of the values a row of the view keeps beside its texts.
enum TValueRole {
    // Counting up from Qt::UserRole keeps these clear of the roles Qt uses itself for text, font
    // and the like.
    roleSupplierID = Qt::UserRole,
    roleInventoryID,
    roleUOMID,
    roleUnitCost,
    roleQty,
    roleCreditTermID,
    roleCurrencyID,
    roleLeadDays,
    roleItemCaptions
};

// The head of a supplier's items: their own column captions, neither selected nor focused.
QTreeWidgetItem* NewItemCaptionRow()
{
    auto* row = new QTreeWidgetItem({TZVSupplierListX::tr("Inventory code"), TZVSupplierListX::tr("Brand"),
                                     TZVSupplierListX::tr("UOM"), TZVSupplierListX::tr("Unit cost"),
                                     TZVSupplierListX::tr("Qty")});
    row->setFlags(Qt::NoItemFlags);
    // Caption rows and item rows are both children of a supplier; this mark tells them apart in
    // IsItemCaptionRow.
    row->setData(colName, roleItemCaptions, true);
    QFont bold = row->font(colName);
    bold.setBold(true);
    // QTreeWidgetItem keeps a font for each column, so one call would make only one caption bold.
    for (int column = 0; column < row->columnCount(); ++column)
        row->setFont(column, bold);
    return row;
}

// Other rows have nothing under the role, and an invalid QVariant reads as false. Null gives false
// as well, so a caller that needs a row must test for null itself.
bool IsItemCaptionRow(const QTreeWidgetItem* row)
{
    return row != nullptr && row->data(colName, roleItemCaptions).toBool();
}

// The rows in ascending order of a column's text, as the user's language sorts.
void SortByText(QList<QTreeWidgetItem*>& rows, int column)
{
    // The stable sort leaves rows with equal texts in the order in which the server delivered
    // them.
    std::stable_sort(rows.begin(), rows.end(), [column](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return QString::localeAwareCompare(a->text(column), b->text(column)) < 0;
    });
}

// Makes a facade on the session's server for the call that follows; the callers pass the ticket
// with each call.
TRemoteFacade Inventory(const FacadeSession& session)
{
    return CoInventoryAdmin::CreateRemote(session.serverName);
}

// Turns a data set into lookup rows, each an integer key with its texts in the order of
// textFields. That order has to match the captions given to SetListColumns: for units, Name and
// Description go below "UOM" and "Description".
QList<TLookupRow> EntriesOf(DataSet& rows, const char* keyField, std::initializer_list<const char*> textFields)
{
    QList<TLookupRow> entries;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        QStringList texts;
        for (const char* field : textFields)
            texts << rows.FieldByName(QLatin1String(field)).AsString();
        entries.append({rows.FieldByName(QLatin1String(keyField)).AsInteger(), texts});
    }
    return entries;
}

// Keeps the order of the entries, so a sorted list stays sorted. Entries 4, 7, 9 with 7 and 12
// left out give 4, 9; an id without an entry changes nothing.
QList<TLookupRow> Without(const QList<TLookupRow>& entries, const QList<int>& leftOut)
{
    QList<TLookupRow> offered;
    for (const auto& entry : entries)
        if (!leftOut.contains(entry.first.toInt()))
            offered.append(entry);
    return offered;
}

// The entry of the key alone.
QList<TLookupRow> Only(const QList<TLookupRow>& entries, int key)
{
    // Stays empty when no entry has the key.
    QList<TLookupRow> only;
    for (const auto& entry : entries)
        if (entry.first.toInt() == key)
            only.append(entry);
    return only;
}

// Leaves the data set behind its last row, so a caller that wants to read on must call First
// again.
QList<int> IdsOf(DataSet& rows, const char* field)
{
    QList<int> ids;
    for (rows.First(); !rows.Eof(); rows.Next())
        ids << rows.FieldByName(QLatin1String(field)).AsInteger();
    return ids;
}

// The value the row keeps; an empty one cannot be converted.
QVariant Strict(const QTreeWidgetItem& row, int role)
{
    const QVariant value = row.data(colName, role);
    // A role that was never set gives an invalid QVariant. Raising here keeps an absent value from
    // passing on as 0, which the dialogs would take for "add" or "none".
    if (!value.isValid() || value.isNull())
        throw Exception(QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
    return value;
}

} // namespace

// ---- supplier items

TZVEditSupplierItem::TZVEditSupplierItem(const FacadeSession& session, int supplierId, int inventoryId, const TEntry& entry,
                                         QWidget* owner)
    : TZVScreenCentredForm(owner, QStringLiteral("ZVEditSupplierItem")), m_session(session), m_supplierId(supplierId),
      m_inventoryId(inventoryId), m_item(new TLookupBox("lcbSupplierItem", false, this)),
      m_unit(new TLookupBox("lcbUOM", false, this)), m_unitCost(new QLineEdit(this)), m_qty(new QLineEdit(this)),
      m_pending(PendingGrid({tr("Brand"), tr("UOM"), tr("Unit cost"), tr("Qty")}, this, [this](int row) { RemovePending(row); }))
{
    setWindowTitle(tr("Edit supplier items"));
    m_unitCost->setObjectName(QStringLiteral("edtUnitCost"));
    m_qty->setObjectName(QStringLiteral("edtQty"));
    m_item->SetListColumns({tr("Brand"), tr("Code")}, false);
    m_unit->SetListColumns({tr("UOM"), tr("Description")}, false);
    // The returned button is needed below, where editing hides it.
    QPushButton* add = PlacePendingDialog(
        *this, {{tr("Inventory"), m_item}, {tr("UOM"), m_unit}, {tr("Unit cost"), m_unitCost}, {tr("Qty"), m_qty}}, *m_pending,
        [this] { AddPending(); });

    FacadeDataSet items = Inventory(session).Call(session.ticket, facade::GetInventoryItems, QStringLiteral("A"));
    // Read once and kept for the life of the dialog; FilterItems then only has to take out the
    // items that may not be offered.
    m_activeItems = EntriesOf(*items, "InventoryID", {"BrandName", "InventoryCode"});
    // The sort comes before FilterItems, which fills the box in this order. It compares the first
    // text, the brand, so each entry needs at least one; EntriesOf gives two here.
    std::sort(m_activeItems.begin(), m_activeItems.end(),
              [](const auto& a, const auto& b) { return a.second.first().localeAwareCompare(b.second.first()) < 0; });
    FilterItems(false);
    FacadeDataSet units = Inventory(session).Call(session.ticket, facade::GetUnitsOfMeasure);
    m_unit->FillRows(EntriesOf(*units, "UOMID", {"Name", "Description"}));
    m_unit->SetValue({});
    // Connected after the first filling, so that building the list does not ask the server for a
    // unit.
    connect(m_item, &QComboBox::currentIndexChanged, this, [this] { TZVAdminFormX::RunCommand([this] { ProposeUnit(); }); });
    if (inventoryId != 0) {
        m_pending->hide();
        add->hide();
        // FilterItems has left out the item being edited, since the supplier already supplies it,
        // so the list is filled again with that item alone.
        m_item->FillRows(Only(m_activeItems, inventoryId));
        m_item->SetValue(inventoryId);
        // The unit is set after the item: a change of item can propose the base unit, and the unit
        // stored for this supplier must have the last word.
        m_unit->SetValue(entry.uomId);
        m_unitCost->setText(EcAmountText(entry.unitCost));
        m_qty->setText(QLocale().toString(entry.qty));
    }
}

// Asks the server for the supplier's items at each call and adds the pending ones on request. With
// active items 1, 2 and 3, item 2 supplied and item 3 pending, only item 1 is offered.
void TZVEditSupplierItem::FilterItems(bool includePending)
{
    FacadeDataSet supplied = Inventory(m_session).Call(m_session.ticket, facade::GetSupplierItems, m_supplierId);
    QList<int> leftOut = IdsOf(*supplied, "InventoryID");
    if (includePending)
        for (const TPendingRow& row : std::as_const(m_rows))
            leftOut << row.inventoryId;
    // Refilling can change the current index. If the signal got through, ProposeUnit would run and
    // might fill the unit that AddPending has just cleared.
    const QSignalBlocker quiet(m_item);
    m_item->FillRows(Without(m_activeItems, leftOut));
    m_item->SetValue({});
}

// Replaces whatever unit was chosen before. With no item chosen, or an item the server does not
// return, the unit stays as it is.
void TZVEditSupplierItem::ProposeUnit()
{
    const QVariant item = m_item->Value();
    if (!item.isValid())
        return;
    FacadeDataSet stored = Inventory(m_session).Call(m_session.ticket, facade::GetInventoryItem, item.toInt());
    if (stored->IsEmpty())
        return;
    stored->First();
    m_unit->SetValue(stored->FieldByName(QStringLiteral("BaseUOM")).Value());
}

// Reads the inputs without changing them and throws at the first unreadable one, cost before
// quantity. The unit is optional: an empty box converts to 0, which Save takes as no unit in a
// pending row.
TZVEditSupplierItem::TEntry TZVEditSupplierItem::Typed() const
{
    TEntry entry{m_unit->Value().toInt(), 0, 0};
    // The cost is a whole number of ten-thousandths, so 12.5 is held as 125000 and no binary
    // fraction is involved. An unreadable text gives no value at all, which is not the same as a
    // cost of 0.
    const std::optional<qint64> cost = EcMoneyFromText(m_unitCost->text());
    if (!cost)
        throw Exception(QStringLiteral("'%1' is not a valid floating point value").arg(m_unitCost->text()));
    entry.unitCost = *cost;
    bool number = false;
    // The user's locale is tried first, then plain notation with a decimal point, so where the
    // comma is the decimal sign 2,5 and 2.5 can both be read. An empty text fails both attempts
    // and is refused.
    entry.qty = QLocale().toDouble(m_qty->text().trimmed(), &number);
    if (!number)
        entry.qty = m_qty->text().trimmed().toDouble(&number);
    if (!number)
        throw Exception(QStringLiteral("'%1' is not a valid floating point value").arg(m_qty->text()));
    return entry;
}

void TZVEditSupplierItem::AddPending()
{
    if (!m_item->Value().isValid())
        return;
    // Typed runs before anything is changed, so a refused cost or quantity leaves the pending rows
    // and the inputs as they were.
    const TEntry entry = Typed();
    // m_rows holds the values to save and m_pending the texts to show. Both must keep the same
    // length and order, because RemovePending uses one index for the two.
    m_rows.append({m_item->Value().toInt(), entry});
    // The shown texts are taken here, before the boxes are reset below.
    AppendPendingRow(*m_pending, {m_item->ShownText(), m_unit->Value().isValid() ? m_unit->ShownText() : QString(),
                                  EcAmountText(entry.unitCost), QLocale().toString(entry.qty)});
    m_unit->SetValue({});
    m_unitCost->clear();
    m_qty->clear();
    // The new row is already in m_rows, so this call takes its item off the list and it cannot be
    // chosen a second time.
    FilterItems(true);
    m_item->setFocus();
}

void TZVEditSupplierItem::RemovePending(int row)
{
    // An index outside the list, such as -1 for no row, is ignored.
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows.removeAt(row);
    m_pending->removeRow(row);
    // Offers the removed item again. The refill also resets the item box, so an item chosen but
    // not yet added has to be chosen anew.
    FilterItems(true);
}

// m_inventoryId decides between changing one stored record and adding the pending rows. When
// adding, only m_rows is read: inputs not yet taken over with "Add" are not saved, and without
// pending rows nothing is sent.
void TZVEditSupplierItem::Save()
{
    if (m_inventoryId != 0) {
        // The record is fetched again, so the changes are made to what the server holds now and
        // not to the values the tree was built from.
        FacadeDataSet stored = Inventory(m_session).Call(m_session.ticket, facade::GetSupplierItem, m_supplierId, m_inventoryId);
        // If the record has gone in the meantime there is nothing to change, and the method
        // returns without an error.
        if (stored->IsEmpty())
            return;
        const TEntry entry = Typed();
        stored->First();
        stored->Edit();
        // An empty box has to clear the field; writing entry.uomId would store 0 as if it were the
        // id of a unit.
        if (m_unit->Value().isValid())
            stored->FieldByName(QStringLiteral("UOMID")).SetAsInteger(entry.uomId);
        else
            stored->FieldByName(QStringLiteral("UOMID")).Clear();
        stored->FieldByName(QStringLiteral("UnitCost")).SetAsCurrencyRaw(entry.unitCost);
        stored->FieldByName(QStringLiteral("Qty")).SetAsFloat(entry.qty);
        stored->Post();
        Inventory(m_session).Call(m_session.ticket, facade::SaveSupplierItems, FacadeDelta(*stored));
        return;
    }
    // Each pending row gets its own data set and its own save call. If the third call throws, the
    // first two rows have already been sent.
    for (const TPendingRow& pending : std::as_const(m_rows)) {
        FacadeDataSet row = Inventory(m_session).Call(m_session.ticket, facade::NewSupplierItems);
        row->Append();
        row->FieldByName(QStringLiteral("InventoryID")).SetAsInteger(pending.inventoryId);
        row->FieldByName(QStringLiteral("SupplierID")).SetAsInteger(m_supplierId);
        // With 0, meaning no unit, the field of the appended row is left untouched.
        if (pending.entry.uomId != 0)
            row->FieldByName(QStringLiteral("UOMID")).SetAsInteger(pending.entry.uomId);
        row->FieldByName(QStringLiteral("UnitCost")).SetAsCurrencyRaw(pending.entry.unitCost);
        row->FieldByName(QStringLiteral("Qty")).SetAsFloat(pending.entry.qty);
        row->Post();
        Inventory(m_session).Call(m_session.ticket, facade::SaveSupplierItems, FacadeDelta(*row));
    }
}

bool EditSupplierItemDialog(const FacadeSession& session, int supplierId, int inventoryId,
                            const TZVEditSupplierItem::TEntry& entry, QWidget* owner)
{
    // With inventoryId 0 the constructor does not look at entry, so callers that add can pass an
    // empty one.
    return ExecAndSave<TZVEditSupplierItem>(session, supplierId, inventoryId, entry, owner);
}

// ---- suppliers

TfrmEditSupplier::TfrmEditSupplier(const FacadeSession& session, int supplierId, const TEntry& entry, QWidget* owner)
    : TZVScreenCentredForm(owner, QStringLiteral("frmEditSupplier")), m_session(session), m_supplierId(supplierId),
      m_supplier(new TLookupBox("lcbSupplier", false, this)), m_creditTerm(new TLookupBox("lcbCreditTerm", false, this)),
      m_currency(new TLookupBox("lcbCurrency", false, this)), m_leadDays(new QLineEdit(this)),
      m_pending(PendingGrid({tr("Supplier"), tr("Credit term"), tr("Currency"), tr("Lead days")}, this,
                            [this](int row) { RemovePending(row); }))
{
    setWindowTitle(tr("Inventory supplier"));
    m_leadDays->setObjectName(QStringLiteral("txtLeadDays"));
    // Typed days are held to 0 to 99999. A blank text can still reach Typed, which turns it into
    // 0.
    m_leadDays->setValidator(new QIntValidator(0, 99999, m_leadDays));
    QPushButton* add = PlacePendingDialog(*this,
                                          {{tr("Supplier"), m_supplier},
                                           {tr("Credit term"), m_creditTerm},
                                           {tr("Currency"), m_currency},
                                           {tr("Lead days"), m_leadDays}},
                                          *m_pending, [this] { AddPending(); });

    FacadeDataSet candidates = Inventory(session).Call(session.ticket, facade::GetSupplierCandidates);
    // Kept in the order the server delivers; unlike the items of the other dialog, these are not
    // sorted here.
    m_candidates = EntriesOf(*candidates, "AddressID", {"Name"});
    // Credit terms and currencies come from the same facade method and differ only in the list
    // asked for.
    const TRemoteFacade terms = CoAdminTerm::CreateRemote(session.serverName);
    m_creditTerm->FillRows(
        EntriesOf(*terms.Call(session.ticket, AdminTermFacade::GetTermList, facade::kCreditTermList), "TermID", {"TermName"}));
    m_currency->FillRows(
        EntriesOf(*terms.Call(session.ticket, AdminTermFacade::GetTermList, facade::kCurrencyTermList), "TermID", {"TermName"}));
    // Both boxes start without a choice, so a supplier can be added with no credit term or
    // currency.
    m_creditTerm->SetValue({});
    m_currency->SetValue({});
    FilterSuppliers(false);
    if (supplierId != 0) {
        m_pending->hide();
        add->hide();
        // FilterSuppliers leaves out those who are suppliers already, and so the one being edited;
        // the list is filled again with that one alone.
        m_supplier->FillRows(Only(m_candidates, supplierId));
        m_supplier->SetValue(supplierId);
        m_creditTerm->SetValue(entry.creditTermId);
        m_currency->SetValue(entry.currencyId);
        m_leadDays->setText(QString::number(entry.leadDays));
    }
}

// Works as FilterItems does in the other dialog. No signals are blocked, because this dialog's
// constructor connects no handler to the supplier box.
void TfrmEditSupplier::FilterSuppliers(bool includePending)
{
    FacadeDataSet suppliers = Inventory(m_session).Call(m_session.ticket, facade::GetSuppliers);
    QList<int> leftOut = IdsOf(*suppliers, "SupplierID");
    if (includePending)
        for (const TPendingRow& row : std::as_const(m_rows))
            leftOut << row.supplierId;
    m_supplier->FillRows(Without(m_candidates, leftOut));
    m_supplier->SetValue({});
}

TfrmEditSupplier::TEntry TfrmEditSupplier::Typed() const
{
    // An empty box gives id 0, which stands for no term or no currency. Blank days give 0 too, but
    // there 0 is a real value.
    const QString days = m_leadDays->text().trimmed();
    return {m_creditTerm->Value().toInt(), m_currency->Value().toInt(), days.isEmpty() ? 0 : days.toInt()};
}

void TfrmEditSupplier::AddPending()
{
    if (!m_supplier->Value().isValid())
        return;
    // This Typed refuses nothing, so a chosen supplier is enough to make a pending row.
    const TEntry entry = Typed();
    m_rows.append({m_supplier->Value().toInt(), entry});
    AppendPendingRow(*m_pending,
                     {m_supplier->ShownText(), m_creditTerm->Value().isValid() ? m_creditTerm->ShownText() : QString(),
                      m_currency->Value().isValid() ? m_currency->ShownText() : QString(), QString::number(entry.leadDays)});
    m_creditTerm->SetValue({});
    m_currency->SetValue({});
    // Must follow the append to m_rows, or the supplier just added would still be offered.
    FilterSuppliers(true);
    m_supplier->setFocus();
}

void TfrmEditSupplier::RemovePending(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // One index removes both the values and the shown row, which AddPending appended together.
    m_rows.removeAt(row);
    m_pending->removeRow(row);
    FilterSuppliers(true);
}

void TfrmEditSupplier::Save()
{
    // Shared by editing and adding. An id of 0 is written as an empty field, the lead days always
    // as a number: credit term 5, currency 0 and 14 days give CreditTermID 5, an empty CurrencyID
    // and LeadDays 14.
    const auto write = [](DataSet& row, const TEntry& entry) {
        for (const auto& [field, value] :
             {std::pair{"CreditTermID", entry.creditTermId}, std::pair{"CurrencyID", entry.currencyId}}) {
            if (value != 0)
                row.FieldByName(QLatin1String(field)).SetAsInteger(value);
            else
                row.FieldByName(QLatin1String(field)).Clear();
        }
        row.FieldByName(QStringLiteral("LeadDays")).SetAsInteger(entry.leadDays);
    };
    if (m_supplierId != 0) {
        FacadeDataSet stored = Inventory(m_session).Call(m_session.ticket, facade::GetSupplier, m_supplier->Value().toInt());
        if (stored->IsEmpty())
            return;
        stored->First();
        stored->Edit();
        // Editing takes its values straight from the inputs, whereas the loop below takes them
        // from the pending rows.
        write(*stored, Typed());
        stored->Post();
        Inventory(m_session).Call(m_session.ticket, facade::SaveSuppliers, FacadeDelta(*stored));
        return;
    }
    for (const TPendingRow& pending : std::as_const(m_rows)) {
        FacadeDataSet row = Inventory(m_session).Call(m_session.ticket, facade::NewSupplier);
        row->Append();
        row->FieldByName(QStringLiteral("SupplierID")).SetAsInteger(pending.supplierId);
        write(*row, pending.entry);
        row->Post();
        Inventory(m_session).Call(m_session.ticket, facade::SaveSuppliers, FacadeDelta(*row));
    }
}

bool EditSupplierDialog(const FacadeSession& session, int supplierId, const TfrmEditSupplier::TEntry& entry, QWidget* owner)
{
    return ExecAndSave<TfrmEditSupplier>(session, supplierId, entry, owner);
}

// ---- the view

TZVSupplierListX::TZVSupplierListX(QWidget* parent) : TZVArgumentFormX(parent), m_tree(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("ZVSupplierListX"));
    m_tree->setObjectName(QStringLiteral("SupplierItemGrid"));
    m_tree->setColumnCount(5);
    // The header is the suppliers'; their items carry their own captions.
    m_tree->setHeaderLabels({tr("Supplier"), tr("Credit term"), tr("Currency"), QString(), QString()});
    m_tree->setColumnWidth(colName, 300);
    m_tree->setColumnWidth(colDetail, 220);
    m_tree->setColumnWidth(colUnit, 100);
    m_tree->setColumnWidth(colUnitCost, 85);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click opens the properties, so it must not open or close the supplier's branch as
    // well.
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Suppliers and items have their own Remove and Properties actions, but each pair shares one
    // method, which finds out from the focused row what it has to deal with.
    m_removeSupplier = NewAction(tr("Remove"), "miRemoveSupplier", &TZVSupplierListX::RemoveFocused);
    m_supplierProperties = NewAction(tr("Properties"), "miSupplierProperties", &TZVSupplierListX::EditFocused);
    m_addInventory = NewAction(tr("Add inventory"), "miAddinventory", &TZVSupplierListX::AddInventory);
    m_removeItem = NewAction(tr("Remove"), "miRemove", &TZVSupplierListX::RemoveFocused);
    m_itemProperties = NewAction(tr("Properties"), "miProperties", &TZVSupplierListX::EditFocused);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        QTreeWidgetItem* row = m_tree->itemAt(position);
        if (row == nullptr || IsItemCaptionRow(row))
            return;
        // MenuOfFocused and the commands work on the current row, so the clicked row has to become
        // current first.
        m_tree->setCurrentItem(row);
        auto* menu = new QMenu(this);
        // popup returns at once, so the menu deletes itself when it closes. The actions belong to
        // the form and outlive it, ready for the next menu.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QList<QAction*> actions = MenuOfFocused();
        for (QAction* action : actions) {
            if (action == m_addInventory)
                menu->addSeparator();
            menu->addAction(action);
        }
        menu->popup(m_tree->viewport()->mapToGlobal(position));
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
        if (IsItemCaptionRow(row))
            return;
        m_tree->setCurrentItem(row);
        RunCommand([this] { EditFocused(); });
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
}

// Binds the action to a member function that takes no arguments and is called through RunCommand.
// The form owns the action, and the connection ends with the form.
QAction* TZVSupplierListX::NewAction(const QString& caption, const char* name, void (TZVSupplierListX::*command)())
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, command] { RunCommand([this, command] { (this->*command)(); }); });
    return action;
}

QList<QAction*> TZVSupplierListX::MenuOfFocused() const
{
    const QTreeWidgetItem* row = m_tree->currentItem();
    if (row == nullptr)
        return {};
    // Suppliers are the top-level rows, so a row with a parent stands among a supplier's items.
    if (row->parent() != nullptr)
        return {m_removeItem, m_itemProperties};
    m_addInventory->setEnabled(m_tree->topLevelItemCount() > 0);
    return {m_removeSupplier, m_supplierProperties, m_addInventory};
}

void TZVSupplierListX::DoRefresh()
{
    const FacadeSession session{FacadeServer(), Ticket()};
    // Both data sets are fetched before the tree is cleared, so a call that throws leaves the
    // present rows in place.
    FacadeDataSet suppliers = Inventory(session).Call(Ticket(), facade::GetSuppliers);
    FacadeDataSet items = Inventory(session).Call(Ticket(), facade::GetAllSupplierItems);
    m_tree->clear();
    QList<QTreeWidgetItem*> supplierRows;
    // bySupplier finds the row an item belongs below, and itemRows gathers the items of each
    // supplier so that every group can be sorted before it enters the tree.
    QHash<int, QTreeWidgetItem*> bySupplier;
    QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> itemRows;
    for (suppliers->First(); !suppliers->Eof(); suppliers->Next()) {
        const auto text = [&](const char* field) { return suppliers->FieldByName(QLatin1String(field)).AsString(); };
        auto* row = new QTreeWidgetItem({text("SupplierName"), text("CreditTerm"), text("CurrencyName")});
        supplierRows.append(row);
        const int id = suppliers->FieldByName(QStringLiteral("SupplierID")).AsInteger();
        row->setData(colName, roleSupplierID, id);
        // The values are kept as delivered, empty ones included; Strict checks them only when a
        // command needs them.
        for (const auto& [role, field] : {std::pair{roleCreditTermID, "CreditTermID"}, std::pair{roleCurrencyID, "CurrencyID"},
                                          std::pair{roleLeadDays, "LeadDays"}})
            row->setData(colName, role, suppliers->FieldByName(QLatin1String(field)).Value());
        bySupplier.insert(id, row);
    }
    for (items->First(); !items->Eof(); items->Next()) {
        QTreeWidgetItem* supplier = bySupplier.value(items->FieldByName(QStringLiteral("SupplierID")).AsInteger());
        // An item whose supplier is not in the first data set has no row to hang below and is not
        // shown.
        if (supplier == nullptr)
            continue;
        const Field& cost = items->FieldByName(QStringLiteral("UnitCost"));
        const Field& qty = items->FieldByName(QStringLiteral("Qty"));
        const auto text = [&](const char* field) { return items->FieldByName(QLatin1String(field)).AsString(); };
        auto* row = new QTreeWidgetItem({text("InventoryCode"), text("BrandName"), text("UOMName"),
                                         cost.IsNull() ? QString() : EcAmountText(cost.AsCurrencyRaw()), qty.AsString()});
        itemRows[supplier].append(row);
        // Items keep their supplier's id too, so AddInventory and RemoveFocused can read it from a
        // row of either level.
        row->setData(colName, roleSupplierID, items->FieldByName(QStringLiteral("SupplierID")).Value());
        row->setData(colName, roleInventoryID, items->FieldByName(QStringLiteral("InventoryID")).Value());
        row->setData(colName, roleUOMID, items->FieldByName(QStringLiteral("UOMID")).Value());
        // The raw amount is kept beside the formatted text, so editing 12.50 starts from 125000
        // and not from parsing what is shown. An empty cost stays empty and does not become 0.
        row->setData(colName, roleUnitCost, cost.IsNull() ? QVariant() : QVariant(cost.AsCurrencyRaw()));
        row->setData(colName, roleQty, qty.Value());
    }
    SortByText(supplierRows, colName);
    m_tree->addTopLevelItems(supplierRows);
    // QHash has no fixed order, which does not matter here: each group goes below its own
    // supplier, whose place is already settled.
    for (auto supplier = itemRows.begin(); supplier != itemRows.end(); ++supplier) {
        SortByText(*supplier, TZVSupplierListX::colDetail);
        // Added after the sort and before the items, so the captions stay on top. A supplier
        // without items has no entry in itemRows and gets no caption row.
        supplier.key()->addChild(NewItemCaptionRow());
        supplier.key()->addChildren(*supplier);
    }
    // Clearing the tree dropped the former current row. Focusing the first supplier gives the
    // commands a row to work on; an empty tree has none, and they then return at once.
    if (m_tree->topLevelItemCount() > 0)
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

void TZVSupplierListX::AddSupplier()
{
    // Id 0 puts the dialog into adding mode, and the tree is reloaded only when the dialog reports
    // a save.
    if (EditSupplierDialog({FacadeServer(), Ticket()}, 0, {}, this))
        DoRefresh();
}

void TZVSupplierListX::AddInventory()
{
    QTreeWidgetItem* row = m_tree->currentItem();
    if (row == nullptr)
        return;
    if (EditSupplierItemDialog({FacadeServer(), Ticket()}, Strict(*row, roleSupplierID).toInt(), 0, {}, this))
        DoRefresh();
}

void TZVSupplierListX::EditFocused()
{
    QTreeWidgetItem* row = m_tree->currentItem();
    if (row == nullptr)
        return;
    bool saved = false;
    // The level of the row decides which dialog opens; the values go into the entry in the order
    // in which TEntry declares them.
    if (row->parent() == nullptr) {
        const TfrmEditSupplier::TEntry entry{Strict(*row, roleCreditTermID).toInt(), Strict(*row, roleCurrencyID).toInt(),
                                             Strict(*row, roleLeadDays).toInt()};
        saved = EditSupplierDialog({FacadeServer(), Ticket()}, Strict(*row, roleSupplierID).toInt(), entry, this);
    } else {
        // The cost is read as 64 bits: in ten-thousandths, an int would end at 214748.3647.
        const TZVEditSupplierItem::TEntry entry{Strict(*row, roleUOMID).toInt(), Strict(*row, roleUnitCost).toLongLong(),
                                                Strict(*row, roleQty).toDouble()};
        saved = EditSupplierItemDialog({FacadeServer(), Ticket()}, Strict(*row, roleSupplierID).toInt(),
                                       Strict(*row, roleInventoryID).toInt(), entry, this);
    }
    if (saved)
        DoRefresh();
}

void TZVSupplierListX::RemoveFocused()
{
    QTreeWidgetItem* row = m_tree->currentItem();
    if (row == nullptr)
        return;
    const FacadeSession session{FacadeServer(), Ticket()};
    const int supplierId = Strict(*row, roleSupplierID).toInt();
    if (row->parent() == nullptr) {
        if (ShowMessageDlg(tr("Do you want to delete supplier %1 ?").arg(QStringLiteral("<%1>").arg(row->text(colName))),
                           MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
            return;
        // Fetches this supplier's items alone. They are removed before the supplier, so that no
        // item is left pointing to a supplier that no longer exists.
        FacadeDataSet items = Inventory(session).Call(Ticket(), facade::GetSupplierItems, supplierId);
        while (!items->IsEmpty()) {
            // Going to the first row each time makes the loop independent of where Delete leaves
            // the cursor. Three items take three rounds; with none the loop does not run.
            items->First();
            items->Delete();
        }
        Inventory(session).Call(Ticket(), facade::SaveSupplierItems, FacadeDelta(*items));
        FacadeDataSet supplier = Inventory(session).Call(Ticket(), facade::GetSupplier, supplierId);
        // The deletion is made in the fetched data set first and reaches the server only as the
        // delta of this save.
        Inventory(session).Call(Ticket(), facade::SaveSuppliers, FacadeDelta(WithFirstRowDeleted(*supplier)));
    } else {
        // The question names an item by its second column, the brand, and a supplier by its first.
        if (ShowMessageDlg(tr("Do you want to delete supplier item %1 ?").arg(QStringLiteral("<%1>").arg(row->text(colDetail))),
                           MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
            return;
        FacadeDataSet item = Inventory(session).Call(Ticket(), facade::GetSupplierItem, supplierId,
                                                     Strict(*row, roleInventoryID).toInt());
        Inventory(session).Call(Ticket(), facade::SaveSupplierItems, FacadeDelta(WithFirstRowDeleted(*item)));
    }
    // Reached only after a confirmed removal, since both refusals return above.
    DoRefresh();
}

} // namespace qor
