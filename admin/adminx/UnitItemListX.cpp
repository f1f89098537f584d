/*
 * Shows the inventory items of one unit in a grid and edits them in a dialog that serves both
 * adding and changing. The list form passes the dialog the unit and an inventory ID, where 0
 * stands for adding, and refreshes itself when the dialog reports success. The dialog copies the
 * matching rows into a table widget, and Save compares the table with the unit's stored items to
 * tell additions, cost changes and removals apart. Deleting from the grid bypasses the dialog and
 * sends one delta per item.
 */
#include "UnitItemListX.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetGridModel.h"
#include "DialogButtons.h"
#include "EditDialogRun.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace facade = InventoryAdminFacade;

namespace {

// The order must match the header labels and the column count of 3 given in the dialog's
// constructor.
enum TItemColumn { kSelectColumn, kBrandColumn, kCostColumn };

// Shows a cost with two decimals in the user's locale.
class TCostDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Changes only the text that is painted: 12.5 appears as 12.50 under an English locale, while
    // the cell keeps the full value that Save reads.
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return locale.toString(value.toDouble(), 'f', 2);
    }
};

} // namespace

TZVEditInventoryUnitItem::TZVEditInventoryUnitItem(const FacadeSession& session, int unitId, int inventoryId, QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVEditInventoryUnitItem")), m_session(session), m_unitId(unitId),
      m_inventoryId(inventoryId), m_items(new QTableWidget(0, 3, this))
{
    setWindowTitle(tr("Edit inventory unit items"));
    m_items->setObjectName(QStringLiteral("grdItems"));
    m_items->setHorizontalHeaderLabels({tr("Select"), tr("Brand"), tr("Standard cost")});
    m_items->horizontalHeader()->setStretchLastSection(true);
    m_items->setColumnWidth(kBrandColumn, 260);
    m_items->setItemDelegateForColumn(kCostColumn, new TCostDelegate(m_items));
    m_items->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const bool selected : {true, false}) {
        auto* action = new QAction(selected ? tr("Select All") : tr("Deselect all"), m_items);
        action->setObjectName(selected ? QStringLiteral("miSelectAll") : QStringLiteral("miDeselectAll"));
        // Each action captures its own copy of selected, so one slot serves both menu entries.
        connect(action, &QAction::triggered, this, [this, selected] { SelectAll(selected); });
        m_items->addAction(action);
    }
    const FacadeDataSet items =
        CoInventoryAdmin::CreateRemote(session.serverName).Call(session.ticket, facade::GetItemsForUnit, unitId);
    for (items->First(); !items->Eof(); items->Next()) {
        const int id = items->FieldByName(QStringLiteral("InventoryID")).AsInteger();
        // Adding keeps the rows the unit does not have yet, editing the one row with the given ID.
        // If the unit has items 3 and 5 out of 3, 4 and 5, then inventoryId 0 lists item 4 and
        // inventoryId 5 lists item 5.
        const bool listed = inventoryId == 0 ? !items->FieldByName(QStringLiteral("Selected")).AsBoolean() : id == inventoryId;
        if (!listed)
            continue;
        const int row = m_items->rowCount();
        m_items->insertRow(row);
        auto* select = new QTableWidgetItem;
        // The ID travels with the check box cell, so Save can still identify a row after the sort
        // has moved it.
        select->setData(Qt::UserRole, id);
        select->setCheckState(items->FieldByName(QStringLiteral("Selected")).AsBoolean() ? Qt::Checked : Qt::Unchecked);
        // Without ItemIsUserCheckable a click cannot change the box while editing, but
        // setCheckState still can, which is how SelectAll reaches it.
        select->setFlags(inventoryId == 0 ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
        m_items->setItem(row, kSelectColumn, select);
        auto* brand = new QTableWidgetItem(items->FieldByName(QStringLiteral("BrandName")).AsString());
        brand->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_items->setItem(row, kBrandColumn, brand);
        auto* cost = new QTableWidgetItem;
        cost->setData(Qt::EditRole, items->FieldByName(QStringLiteral("Cost")).AsCurrency());
        m_items->setItem(row, kCostColumn, cost);
    }
    // Sorted once after filling. Sorting during the loop could move a new row while its remaining
    // cells are still being set by row number.
    m_items->sortItems(kBrandColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_items, 1);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    // OK merely closes the dialog as accepted; Save is not connected here, and
    // EditInventoryUnitItemDialog leaves the run to ExecAndSave.
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons.box);
    resize(480, 360);
}

void TZVEditInventoryUnitItem::SelectAll(bool selected)
{
    for (int row = 0; row < m_items->rowCount(); ++row)
        m_items->item(row, kSelectColumn)->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
    // The brand cell is used because the check box cell is not selectable. An empty table has no
    // cell to go to.
    if (m_items->rowCount() > 0)
        m_items->setCurrentCell(0, kBrandColumn);
}

// Sorts the rows into three cases by check box and stored items. With items 3 and 5 stored, a
// ticked 5 gets its cost updated, a ticked 4 is appended as new, and an unticked 3 is deleted.
void TZVEditInventoryUnitItem::Save()
{
    const auto inventory = [this] { return CoInventoryAdmin::CreateRemote(m_session.serverName); };
    FacadeDataSet stored = inventory().Call(m_session.ticket, facade::GetUnitItems, m_unitId);
    FacadeDataSet added;
    QList<int> removed;
    for (int row = 0; row < m_items->rowCount(); ++row) {
        const int id = m_items->item(row, kSelectColumn)->data(Qt::UserRole).toInt();
        const double cost = m_items->item(row, kCostColumn)->data(Qt::EditRole).toDouble();
        if (m_items->item(row, kSelectColumn)->checkState() != Qt::Checked) {
            // Just remembered here and deleted after the loop. While adding, the unticked rows are
            // items the unit lacks, so Locate finds nothing for them later and they cause no
            // change.
            removed << id;
        } else if (stored->Locate(QStringLiteral("InventoryID"), id)) {
            stored->Edit();
            stored->FieldByName(QStringLiteral("Cost")).SetAsCurrency(cost);
            stored->Post();
        } else {
            // The data set for new rows is fetched at the first addition, so a pure cost change or
            // removal does without that call, and the test after the loop skips the save.
            if (!added)
                added = inventory().Call(m_session.ticket, facade::NewUnitItems);
            added->Append();
            added->FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_unitId);
            added->FieldByName(QStringLiteral("InventoryID")).SetAsInteger(id);
            added->FieldByName(QStringLiteral("Cost")).SetAsCurrency(cost);
            added->Post();
        }
    }
    if (added)
        inventory().Call(m_session.ticket, facade::SaveUnitItems, FacadeDelta(*added));
    for (const int id : removed)
        if (stored->Locate(QStringLiteral("InventoryID"), id))
            stored->Delete();
    // Carries the cost edits and the deletions together, separately from the additions, and is
    // sent even if neither occurred.
    inventory().Call(m_session.ticket, facade::SaveUnitItems, FacadeDelta(*stored));
}

bool EditInventoryUnitItemDialog(const FacadeSession& session, int unitId, int inventoryId, QWidget* owner)
{
    return ExecAndSave<TZVEditInventoryUnitItem>(session, unitId, inventoryId, owner);
}

TZVInventoryUnitItemListX::TZVInventoryUnitItemListX(QWidget* parent)
    : TZVArgumentFormX(parent), m_model(new TDataSetGridModel({{"BrandName", 300}, {"Cost", 100, true}}, this)),
      m_grid(new QTableView(this))
{
    setObjectName(QStringLiteral("ZVInventoryUnitItemListX"));
    m_grid->setObjectName(QStringLiteral("grdUnitItems"));
    PlaceRowGrid(
        *m_grid, *m_model, QAbstractItemView::ExtendedSelection, [this] { DeleteSelected(); }, [this] { EditFocused(); });
    // The captions follow the order of the columns given to the model in the initializer list.
    m_model->SetCaptions({tr("Brand"), QStringLiteral("Cost")});
}

void TZVInventoryUnitItemListX::DoRefresh()
{
    m_model->Attach(CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::GetUnitItems, m_unitId));
    // Making the first row current gives EditFocused a row to work on. An empty grid keeps an
    // invalid index, which EditFocused ignores.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

std::pair<int, QString> TZVInventoryUnitItemListX::RowAt(int row) const
{
    DataSet* rows = m_model->Rows();
    // Grid rows count from 0 and records from 1, hence the added 1. For grid row 2 with the cursor
    // on record 5 the move is 2 + 1 - 5 = -2, which lands on record 3. Although the method is
    // const, it moves the cursor of the data set the grid shows.
    rows->MoveBy(row + 1 - rows->RecNo());
    return {rows->FieldByName(QStringLiteral("InventoryID")).AsInteger(),
            rows->FieldByName(QStringLiteral("BrandName")).AsString()};
}

void TZVInventoryUnitItemListX::AddInventoryItem()
{
    if (EditInventoryUnitItemDialog({FacadeServer(), Ticket()}, m_unitId, 0, this))
        DoRefresh();
}

void TZVInventoryUnitItemListX::EditFocused()
{
    if (!m_grid->currentIndex().isValid())
        return;
    if (EditInventoryUnitItemDialog({FacadeServer(), Ticket()}, m_unitId, RowAt(m_grid->currentIndex().row()).first, this))
        DoRefresh();
}

void TZVInventoryUnitItemListX::DeleteSelected()
{
    // The IDs are gathered before anything is deleted, so the loop below depends on neither the
    // selection nor the cursor of the data set.
    QList<int> ids;
    for (const QModelIndex& row : m_grid->selectionModel()->selectedRows())
        ids << RowAt(row.row()).first;
    const QString question = ids.size() == 1 ? tr("Do you want to delete inventory item %1 ?")
                                                   .arg(QStringLiteral("<%1>").arg(RowAt(m_grid->currentIndex().row()).second))
                                             : tr("Do you want to delete %1 inventory items ?").arg(ids.size());
    if (ShowMessageDlg(question, MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    for (const int id : ids) {
        // Each item is fetched and saved as its own data set; the grid is refreshed once, after
        // the last one.
        FacadeDataSet item = CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::GetUnitItem, m_unitId, id);
        CoInventoryAdmin::CreateRemote(FacadeServer())
            .Call(Ticket(), facade::SaveUnitItems, FacadeDelta(WithFirstRowDeleted(*item)));
    }
    DoRefresh();
}

} // namespace qor
