/*
 * Lists absence totals by school year, one line of text for each, in a single-column grid.
 * LoadData clears the grid, asks the facade for the totals of the party's patient and writes them
 * in the order they arrive.
 */
#include "Absence_Year_Mini.h"

#include "AbsenceFacade.h"
#include "Absence_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "AbsenceRows.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

using namespace AbsenceFacade::Fields;

TfrmAbsenceMiniYear::TfrmAbsenceMiniYear(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {300}, bus)
{
    setObjectName(QStringLiteral("frmAbsenceMiniYear"));
    SetCaption(tr("Absence by school year"));
    SetModuleId(TModuleID::miAbsence);
    SetMessageFlags(kAbsenceEndpointFlags);
}

void TfrmAbsenceMiniYear::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    grid.ClearGrid();
    const TZVParty* party = Party();
    // The grid is cleared before this check, so without a party it stays empty.
    if (!party)
        return;
    const std::unique_ptr<DataSet> totals = FacadeProxy::Call(AbsenceModuleOf(*this).Session(),
                                                              AbsenceFacade::GetSchoolYearTotals, party->Patient().ID());
    const int fit = grid.CalcVisibleRows();
    int row = 0;
    // The limit is inclusive: with fit 4, rows 0 to 4 are written, which is five.
    for (totals->First(); !totals->Eof() && row <= fit; totals->Next(), ++row) {
        QString line = totals->FieldByName(kName).AsString() + QStringLiteral("  ") + totals->FieldByName(kCount).AsString() +
                       tr(" days");
        // A year "A" with count 12 and hours 5 reads "A  12 days, 5 hours"; with empty hours the
        // line ends after "days".
        if (const QString hours = totals->FieldByName(kHours).AsString(); !hours.isEmpty())
            line += QStringLiteral(", ") + hours + tr(" hours");
        grid.SetCells(0, row, line);
    }
}

} // namespace qor
