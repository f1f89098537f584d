/*
 * Fills the mini panel with the latest contacts of the party's patient and journal type. LoadData
 * clears the grid, asks the server for about as many rows as fit, and turns unit and owner ids
 * into display text through the session's frame data.
 */
#include "Kontakt_Mini.h"

#include "ContactFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "FrameDataModule.h"
#include "Kontakt_Data.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace ContactFacade::Fields;

// The order matches the column widths given to the base constructor: 110 for the date, 100 for the
// name, 170 for the unit and 30 for the owner.
enum MiniColumn { colDate, colName, colUnit, colOwner };

} // namespace

TfrmKontaktMini::TfrmKontaktMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVListMiniFrame(owner, bus, TModuleID::miContact, tr("Contacts"), QStringLiteral("grdContact"), {110, 100, 170, 30})
{
}

void TfrmKontaktMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    // Cleared before the party check, so a panel without a party ends up empty.
    grid.ClearGrid();
    TZVParty* party = Party();
    if (!party)
        return;
    const int fit = grid.CalcVisibleRows();
    // One row more than fits is requested: with room for 4, a fifth returned row shows that more
    // contacts exist.
    const FacadeDataSet rows = FacadeProxy::Call(FrameDataModule<TZVKontaktData>(*this).Session(),
                                                 ContactFacade::GetLatestContacts, party->Patient().ID(), party->JournalTypeID(),
                                                 fit + 1);
    TZVFrameData& frameData = SessionFrameData();
    int row = 0;
    for (rows->First(); !rows->Eof(); rows->Next(), ++row) {
        grid.SetCells(colDate, row,
                      DateToShortStr(rows->FieldByName(QStringLiteral("UseTime")).AsBoolean(),
                                     rows->FieldByName(QStringLiteral("DataDate")).AsDateTime()));
        grid.SetCells(colName, row, rows->FieldByName(kName).AsString());
        grid.SetCells(colUnit, row, frameData.GetUnit(rows->FieldByName(QStringLiteral("UnitID")).AsInteger()).name);
        grid.SetCells(colOwner, row,
                      frameData.GetUserByDataID(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger()).Initial());
    }
}

} // namespace qor
