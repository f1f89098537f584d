/*
 * Shows the heredity rows of the party's patient and journal type in a small grid. LoadData clears
 * the grid, asks the facade for one row more than fits and writes what comes back.
 */
#include "Heredity_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HeredityFacade.h"
#include "Heredity_Data.h"
#include "OverviewRows.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {
// Grid column numbers, in the order of the widths given to the constructor: date 70, heredity 100,
// relatives 140.
enum TMiniColumn { colDate, colHeredity, colRelatives };
} // namespace

TfrmHeredityMini::TfrmHeredityMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 100, 140, 70}, bus)
{
    SetCaption(tr("Heredity"));
    SetModuleId(TModuleID::miHeredity);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmHeredityMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    // Comes first so that without a party the grid ends up empty.
    grid.ClearGrid();
    const TZVParty* party = Party();
    if (!party)
        return;
    const int fit = grid.CalcVisibleRows();
    const FacadeDataSet rows =
        FacadeProxy::Call(HeredityModuleOf(*this).Session(), HeredityFacade::kRows.GetMiniDataRows,
                          party->Patient().ID(), party->JournalTypeID(), fit + 1);
    int row = 0;
    // A fit of 4 requests five rows and fills rows 0 to 4.
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next(), ++row) {
        grid.SetCells(colDate, row, ShortDateOf(*rows, QStringLiteral("DataDate")));
        grid.SetCells(colHeredity, row, rows->FieldByName(HeredityFacade::Fields::kHeredityText).AsString());
        grid.SetCells(colRelatives, row, HeredityRelativesOrRisk(*rows));
    }
}

} // namespace qor
