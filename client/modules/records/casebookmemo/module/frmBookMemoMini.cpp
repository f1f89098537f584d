/*
 * Fills the small note grid from a facade call bounded by the number of visible rows. LoadData
 * clears the grid, then walks the sorted result with one cursor that both the field reads and the
 * title depend on.
 */
#include "frmBookMemoMini.h"

#include "BookMemo_Data.h"
#include "CaseBookMemoFacade.h"
#include "CaseBookNote.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>

namespace qor {

namespace {

enum MiniColumn { colDate, colTitle, colCaseBook, colOwner };

} // namespace

TfrmBookMemoMini::TfrmBookMemoMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVListMiniFrame(owner, bus, TModuleID::miBookMemo, tr("Casebook note"), QStringLiteral("GrdBookMemo"), {70, 120, 150, 30})
{
}

void TfrmBookMemoMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    grid.ClearGrid();
    TZVParty* party = Party();
    if (!party)
        return;
    // With 4 visible rows the call asks for 5 notes and the loop fills rows 0 to 4, so the row
    // past the fit is there whenever more notes exist than fit.
    const int fit = grid.CalcVisibleRows();
    TCaseBookMemo notes(FacadeProxy::Call(BookMemoModule(*this).Session(), CaseBookMemoFacade::GetMiniNotes,
                                          party->Patient().ID(), party->JournalTypeID(), fit + 1));
    DataSet& rows = notes.Rows();
    rows.SetSort(QStringLiteral("DataDate DESC"));
    IFrameDataServices* frameData = party->FrameData();
    int row = 0;
    for (rows.First(); !rows.Eof() && row <= fit; rows.Next(), ++row) {
        const QDate date = rows.FieldByName(QStringLiteral("DataDate")).AsDateTime().date();
        grid.SetCells(colDate, row, DateToShortStr(date));
        grid.SetCells(colTitle, row, notes.Title());
        const int journalTypeId = rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
        grid.SetCells(colCaseBook, row, frameData ? frameData->GetCaseBookName(journalTypeId) : QString());
        // A NULL owner is caught before AsInteger, so no initials are looked up for a note nobody
        // owns.
        const Field& owner = rows.FieldByName(QStringLiteral("OwnedBy"));
        grid.SetCells(colOwner, row, owner.IsNull() ? QString() : UserInitials(owner.AsInteger()));
    }
}

} // namespace qor
