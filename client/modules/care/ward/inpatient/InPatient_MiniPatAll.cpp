/*
 * Fills a three-column grid with the stays of one patient, fetched anew on every Refill(). Session
 * and patient come from the base frame, and nothing is kept between calls.
 */
#include "InPatient_MiniPatAll.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "InPatient_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

TfrmInPatientMiniPatAll::TfrmInPatientMiniPatAll(QWidget* owner, TZVBusDispatcher& bus)
    : TInPatientMiniFrame(owner, tr("Care episodes"), {18, 135, 200}, bus)
{
}

void TfrmInPatientMiniPatAll::Refill()
{
    using namespace InPatientFacade;
    using namespace InPatientFacade::Fields;
    TZVMiniStringGrid& grid = Grid();
    // Clearing comes before the session check, so without a session the grid ends up empty instead
    // of showing earlier rows.
    grid.ClearGrid();
    const std::optional<FacadeSession> session = Session();
    if (!session)
        return;
    const FacadeDataSet stays = FacadeProxy::Call(*session, GetPatientStays, session->unitId, PartyPatientID());
    stays->SetSort(QStringLiteral("StartDate DESC"));
    const int shown = ShownRows();
    int row = 0;
    // Stops at whichever ends first: with 5 shown rows and 8 stays, the three oldest are left out.
    for (stays->First(); !stays->Eof() && row < shown; stays->Next(), ++row) {
        const bool current = stays->FieldByName(kEndDate).IsNull();
        QString period = ShortDateText(stays->FieldByName(kStartDate));
        if (!current)
            period += QStringLiteral(" - ") + ShortDateText(stays->FieldByName(kEndDate));
        grid.SetCells(0, row, current ? QStringLiteral("*") : QString());
        grid.SetCells(1, row, period);
        grid.SetCells(2, row, UnitName(stays->FieldByName(kUnit).AsInteger()));
    }
}

} // namespace qor
