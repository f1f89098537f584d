/*
 * Shows the pupil's absences in a two-column grid, dates on the left and cause on the right.
 * LoadData passes LoadNewestRows the start date field, a query and a row writer; the query asks
 * the facade for the party's patient, and the writer turns one data row into one grid row.
 */
#include "Absence_Mini.h"

#include "AbsenceFacade.h"
#include "AbsenceRows.h"
#include "Absence_Data.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace AbsenceFacade::Fields;

enum MiniColumn { colDates, colCause };

} // namespace

TfrmAbsenceMini::TfrmAbsenceMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {150, 150}, bus)
{
    setObjectName(QStringLiteral("frmAbsenceMini"));
    SetCaption(tr("Absence"));
    SetModuleId(TModuleID::miAbsence);
    SetEnabledMark(true);
    SetOffersNew(true);
    SetMessageFlags(kAbsenceEndpointFlags);
}

void TfrmAbsenceMini::LoadData()
{
    // Day and colour are read once and captured by value, so every row of one load is judged
    // against the same day.
    const QDate today = Today();
    const QColor marking = MarkingColor();
    LoadNewestRows(
        kStartDate,
        [this](const TZVParty& party, int) {
            return FacadeProxy::Call(AbsenceModuleOf(*this).Session(), AbsenceFacade::GetPatientAbsenceList,
                                     party.Patient().ID());
        },
        [today, marking](TZVMiniStringGrid& grid, int row, const DataSet& absence) {
            // A current absence gets "*" before its dates and any other a space, so the date text
            // starts at the second character in both cases.
            const bool current = AbsenceTimeOf(absence, today) == TAbsenceTime::Current;
            grid.SetCells(colDates, row, (current ? QStringLiteral("*") : QStringLiteral(" ")) + FromToText(absence));
            grid.SetCells(colCause, row, absence.FieldByName(kCauseText).AsString());
            if (current)
                for (const int column : {colDates, colCause})
                    grid.GetCell(column, row).SetFontColor(marking);
        });
}

} // namespace qor
