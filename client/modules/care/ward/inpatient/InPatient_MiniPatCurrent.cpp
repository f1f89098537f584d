/*
 * Shows the open stays of one patient as blocks of text lines in a small grid. Refill() fetches
 * the patient's stays, narrows them to those without an end date on the client, and turns each
 * into four lines in the first column.
 */
#include "InPatient_MiniPatCurrent.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "FacadeProxy.h"
#include "InPatient_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

TfrmInPatientMiniCurrent::TfrmInPatientMiniCurrent(QWidget* owner, TZVBusDispatcher& bus)
    : TInPatientMiniFrame(owner, tr("Current care episode"), {300, 70, 200, 200, 200}, bus)
{
}

void TfrmInPatientMiniCurrent::Refill()
{
    using namespace InPatientFacade;
    using namespace InPatientFacade::Fields;
    TZVMiniStringGrid& grid = Grid();
    grid.ClearGrid();
    const std::optional<FacadeSession> session = Session();
    if (!session)
        return;
    const FacadeDataSet stays = FacadeProxy::Call(*session, GetPatientStays, session->unitId, PartyPatientID());
    // A missing end date is what makes a stay current. The filter drops the others before the
    // loop, so they use up no rows.
    stays->SetFilter([](const Record& row) { return row[kEndDate].IsNull(); });
    stays->SetFiltered(true);
    stays->SetSort(QStringLiteral("StartDate DESC"));
    const int shown = ShownRows();
    int row = 0;
    // Here row counts lines, not stays, and advances in the inner loop: with 8 shown rows it goes
    // 0, 4, 8 and stops after two stays.
    for (stays->First(); !stays->Eof() && row < shown; stays->Next()) {
        const bool outPatient = !stays->FieldByName(kOutPatient).IsNull() && stays->FieldByName(kOutPatient).AsBoolean();
        // -1 stands for no placement unit, which leaves the name blank below and skips the lookup.
        const int locatedAt = stays->FieldByName(kLocatedAtUnit).IsNull() ? -1 : stays->FieldByName(kLocatedAtUnit).AsInteger();
        // The arg() calls with several arguments fill their markers in one pass, so a "%1" inside
        // a unit or ward name is not replaced.
        const QString lines[] = {
            tr("Admitted %1 at %2")
                .arg(ShortDateTimeText(stays->FieldByName(kStartDate)), UnitName(stays->FieldByName(kUnit).AsInteger()) +
                                                                            QLatin1Char(' ') +
                                                                            (outPatient ? tr("as outpatient") : QString())),
            tr("Cause: ") + stays->FieldByName(kWhyToDo).AsString(),
            tr("Placed at: %1 %2 %3 %4")
                .arg(locatedAt < 0 ? QString() : UnitName(locatedAt), stays->FieldByName(kWardName).AsString(),
                     stays->FieldByName(kRoomName).AsString(), stays->FieldByName(kBedName).AsString()),
            tr("Care provider: ") + UserStrNames(stays->FieldByName(kUserStr).AsString()),
        };
        for (const QString& line : lines)
            grid.SetCells(0, row++, line);
    }
}

} // namespace qor
