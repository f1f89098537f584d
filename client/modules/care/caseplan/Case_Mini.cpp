/*
 * Fills a two-column mini grid with the number of cases per type, one facade call for each refill.
 * A party whose container is the user is counted by the frame's unit, any other party by its
 * patient and journal type.
 */
#include "Case_Mini.h"

#include "Case_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

TfrmCaseMini::TfrmCaseMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {100, 80}, bus)
{
    SetModuleId(TModuleID::micaseplan);
    SetCaption(tr("Case"));
    SetEnabledMark(true);
}

void TfrmCaseMini::FillCounts()
{
    using namespace CasePlanFacade;
    TZVMiniStringGrid& grid = Grid();
    const int rows = grid.RowCount();
    grid.ClearGrid();
    grid.SetRowCount(rows);
    TZVParty* party = Party();
    IFrameDataServices* frameData = party ? party->FrameData() : nullptr;
    if (!frameData)
        return;
    const FacadeSession session = frameData->Facade();
    const FacadeDataSet counts = party->GetContainerType() == ContainerType::ctUser
                                     ? FacadeProxy::Call(session, GetUnitCaseCounts, frameData->UnitID())
                                     : FacadeProxy::Call(session, GetPatientCaseCounts, party->Patient().ID(),
                                                         party->JournalTypeID());
    int row = 0;
    for (counts->First(); !counts->Eof(); counts->Next()) {
        // Counting up before writing puts the first type in row 1. With three types the grid ends
        // at 4 rows, even if it held more before the refill.
        ++row;
        grid.SetRowCount(row + 1);
        grid.SetCells(0, row, counts->FieldByName(Fields::kName).AsString());
        grid.SetCells(1, row, counts->FieldByName(Fields::kNrOfCase).AsString());
    }
}

} // namespace qor
