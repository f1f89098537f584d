/*
 * Fills the mini grid with the patient's current warnings. LoadData fetches the rows through the
 * warning module's session, sorts them newest first and writes those that pass
 * WarningRows::IsCurrent. The grid is hidden while it is filled and shown again at the end,
 * without a party, or before a failed fetch is passed on.
 */
#include "Warning_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "WarningFacade.h"
#include "WarningRows.h"
#include "Warning_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace WarningFacade::Fields;

// The order matches the widths given to the constructor, so colText gets 200.
enum MiniColumn { colDate, colAtc, colText };

} // namespace

TfrmWarningMini::TfrmWarningMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdWarning"), {70, 70, 200}, bus)
{
    SetCaption(tr("Warnings"));
    SetModuleId(TModuleID::miWarning);
    SetEnabledMark(true);
}

void TfrmWarningMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    grid.hide();
    grid.ClearGrid();
    const TZVParty* party = Party();
    if (!party) {
        grid.show();
        return;
    }
    const int fit = grid.CalcVisibleRows();
    std::unique_ptr<DataSet> rows;
    try {
        rows = FacadeProxy::Call(WarningModuleOf(*this).Session(), WarningFacade::GetWarnings, party->Patient().ID(),
                                 party->JournalTypeID(), fit + 1);
    } catch (...) {
        grid.show();
        throw;
    }
    rows->SetSort(QStringLiteral("DataDate DESC"));
    int row = 0;
    // The limit includes fit: with room for 4 rows, up to 5 are written, at 0 to 4. Skipped
    // warnings do not advance row, so they leave no gaps.
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next()) {
        if (!WarningRows::IsCurrent(*rows))
            continue;
        grid.SetCells(colDate, row, DateToShortStr(false, rows->FieldByName(QStringLiteral("DataDate")).AsDateTime()));
        grid.SetCells(colAtc, row, rows->FieldByName(kATCCode).AsString());
        grid.SetCells(colText, row, rows->FieldByName(kText).AsString());
        ++row;
    }
    grid.show();
}

} // namespace qor
