/*
 * Shows inventory items of one status in a grid and lets the user add, edit and delete them.
 * Adding and editing both run TZVEditInventory and, after OK, pass through SaveEditor: the item is
 * saved first, because the id of a new item comes from that call, and SaveItemDetails then stores
 * the rest under this id. Deleting changes only the item's status. DoRefresh reads the list again
 * afterwards, so the grid shows what the server holds.
 */
#include "InventoryItemX.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetGridModel.h"
#include "EditInventory.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "MessageDialogs.h"
#include "QorAdminUtils.h"

#include <QHeaderView>
#include <QTableView>

namespace qor {

namespace facade = InventoryAdminFacade;

TZVInventoryItemX::TZVInventoryItemX(QWidget* parent)
    : TZVArgumentFormX(parent),
      m_model(new TDataSetGridModel(
          {{"InventoryCode", 100}, {"BrandName", 300}, {"GenericName", 100}, {"CategoryName", 100}, {"BaseUOM", 100}}, this)),
      m_grid(new QTableView(this))
{
    setObjectName(QStringLiteral("ZVInventoryItemX"));
    m_grid->setObjectName(QStringLiteral("InventoryItemGrid"));
    PlaceRowGrid(
        *m_grid, *m_model, QAbstractItemView::SingleSelection, [this] { DeleteItem(); }, [this] { EditItem(); });
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_model->SetCaptions({tr("Code"), tr("Brand name"), tr("Generic name"), tr("Category"), tr("Base UOM")});
}

void TZVInventoryItemX::TakeArguments(const QVariantList& arguments)
{
    // Without arguments the list shows active items.
    m_active = arguments.isEmpty() || arguments.first().toBool();
}

void TZVInventoryItemX::DoRefresh()
{
    m_model->Attach(CoInventoryAdmin::CreateRemote(FacadeServer())
                        .Call(Ticket(), facade::GetInventoryItems, m_active ? QStringLiteral("A") : QStringLiteral("D")));
    // Focuses the first row, so that FocusedItemID finds an item right after loading; an earlier
    // focus isn't kept.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

int TZVInventoryItemX::FocusedItemID() const
{
    const QModelIndex focused = m_grid->currentIndex();
    DataSet* rows = m_model->Rows();
    if (!focused.isValid() || rows == nullptr)
        return 0;
    // RecNo counts from 1 and grid rows from 0, hence the + 1. With row 4 focused and the cursor
    // on record 2, MoveBy(3) leads to record 5, the one on display in that row. The cursor of the
    // model's data set moves although the method is const.
    rows->MoveBy(focused.row() + 1 - rows->RecNo());
    return rows->FieldByName(QStringLiteral("InventoryID")).AsInteger();
}

void TZVInventoryItemX::AddItem()
{
    TZVEditInventory editor({FacadeServer(), Ticket()}, this);
    editor.StartNew();
    if (editor.exec() == QDialog::Accepted)
        SaveEditor(editor);
    DoRefresh();
}

void TZVInventoryItemX::EditItem()
{
    const int inventoryId = FocusedItemID();
    if (inventoryId == 0)
        return;
    TZVEditInventory editor({FacadeServer(), Ticket()}, this);
    if (!editor.StartExisting(inventoryId))
        return;
    if (editor.exec() == QDialog::Accepted)
        SaveEditor(editor);
    DoRefresh();
}

void TZVInventoryItemX::SaveEditor(TZVEditInventory& editor)
{
    int inventoryId = editor.InventoryID();
    // An empty item data set has nothing to save, and the editor's own id is used; otherwise the
    // id comes from the server.
    if (!editor.Item().IsEmpty())
        inventoryId =
            CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::SaveInventoryItem, FacadeDelta(editor.Item()));
    SaveItemDetails(inventoryId, editor);
}

void TZVInventoryItemX::SaveItemDetails(int inventoryId, TZVEditInventory& editor)
{
    const auto inventory = [this] { return CoInventoryAdmin::CreateRemote(FacadeServer()); };
    // Replaces all detail rows of one kind: the stored rows are deleted and saved, then one row
    // for each index is built by fill and saved. If two registrations are stored and the editor
    // holds three, two deletions and three insertions are sent.
    const auto replace = [&](const auto& read, const auto& newRows, const auto& save, int count,
                             const std::function<void(DataSet & row, int index)>& fill) {
        FacadeDataSet stored = inventory().Call(Ticket(), read, inventoryId);
        // Delete shrinks the data set, so the loop goes back to the first row until none is left.
        while (!stored->IsEmpty()) {
            stored->First();
            stored->Delete();
        }
        inventory().Call(Ticket(), save, FacadeDelta(*stored));
        // With no new rows the deletions are the whole change.
        if (count == 0)
            return;
        FacadeDataSet rows = inventory().Call(Ticket(), newRows);
        for (int index = 0; index < count; ++index) {
            rows->Append();
            rows->FieldByName(QStringLiteral("InventoryID")).SetAsInteger(inventoryId);
            fill(*rows, index);
            rows->Post();
        }
        inventory().Call(Ticket(), save, FacadeDelta(*rows));
    };
    const QStringList& registrations = editor.Registrations();
    replace(facade::GetItemRegistrations, facade::NewItemRegistrations, facade::SaveItemRegistrations, int(registrations.size()),
            [&](DataSet& row, int index) {
                row.FieldByName(QStringLiteral("RegistrationNo")).SetAsString(registrations[index]);
            });

    DataSet& discontinuation = editor.Discontinuation();
    if (!discontinuation.IsEmpty()) {
        discontinuation.First();
        // A row that still has the id 0 isn't tied to an item yet and gets the id of the saved
        // one.
        if (discontinuation.FieldByName(QStringLiteral("InventoryID")).AsInteger() == 0) {
            discontinuation.Edit();
            discontinuation.FieldByName(QStringLiteral("InventoryID")).SetAsInteger(inventoryId);
            discontinuation.Post();
        }
        inventory().Call(Ticket(), facade::SaveItemDiscontinuation, FacadeDelta(discontinuation));
    }

    DataSet& pictures = editor.Pictures();
    // Pictures are sent only when they have pending changes, as against registrations and units,
    // which are rewritten each time.
    if (!pictures.DeltaRows().isEmpty()) {
        for (pictures.First(); !pictures.Eof(); pictures.Next()) {
            if (pictures.FieldByName(QStringLiteral("InventoryID")).AsInteger() == 0) {
                pictures.Edit();
                pictures.FieldByName(QStringLiteral("InventoryID")).SetAsInteger(inventoryId);
                pictures.Post();
            }
        }
        inventory().Call(Ticket(), facade::SaveItemPictures, FacadeDelta(pictures));
    }

    const QList<TRelatedUnit>& units = editor.RelatedUnits();
    replace(facade::GetItemUnits, facade::NewItemUnits, facade::SaveItemUnits, int(units.size()),
            [&](DataSet& row, int index) { row.FieldByName(QStringLiteral("UOMID")).SetAsInteger(units[index].uomId); });
}

void TZVInventoryItemX::DeleteItem()
{
    const int inventoryId = FocusedItemID();
    if (ShowMessageDlg(tr("Are you sure you want to delete??"), MsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
        try {
            FacadeDataSet item =
                CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::GetInventoryItem, inventoryId);
            if (!item->IsEmpty()) {
                item->First();
                item->Edit();
                // The row is kept with the status D, which is the one DoRefresh asks for when
                // m_active is false.
                item->FieldByName(QStringLiteral("Status")).SetAsString(QStringLiteral("D"));
                item->Post();
            }
            CoInventoryAdmin::CreateRemote(FacadeServer()).Call(Ticket(), facade::SaveInventoryItem, FacadeDelta(*item));
        } catch (const std::exception& failure) {
            // The failure is shown here and goes no further, so the list is still reloaded below.
            ShowFailure(failure);
        }
    }
    DoRefresh();
}

} // namespace qor
