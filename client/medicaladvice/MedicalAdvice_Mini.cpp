/*
 * Lists the patient's medical advice in a two-column mini grid, latest date first. LoadData
 * fetches the rows through the facade and joins them in memory with two data sets of the module,
 * matched on row ID and version.
 */
#include "MedicalAdvice_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MedicalAdviceFacade.h"
#include "MedicalAdvice_Data.h"
#include "OverviewRows.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace MedicalAdviceFacade::Fields;

enum TMiniColumn { colDate, colAdvice };

} // namespace

TfrmMedicalAdviceMini::TfrmMedicalAdviceMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 500}, bus)
{
    SetCaption(tr("Medical advice"));
    SetModuleId(TModuleID::miMedicalAdvice);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmMedicalAdviceMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    // Cleared ahead of the party check, so the former patient's rows do not stay when no party is
    // chosen.
    grid.ClearGrid();
    const TZVParty* party = Party();
    if (!party)
        return;
    TZVMedicalAdviceData& module = MedicalAdviceModuleOf(*this);
    const int fit = grid.CalcVisibleRows();
    const FacadeDataSet rows = FacadeProxy::Call(module.Session(), MedicalAdviceFacade::kRows.GetMiniDataRows,
                                                 party->Patient().ID(), party->JournalTypeID(), fit + 1);
    rows->SetSort(QStringLiteral("DataDate DESC"));
    const std::unique_ptr<DataSet> givenTo = module.PatientGivenTo();
    const std::unique_ptr<DataSet> givenBy = module.PatientGivenBy();
    int line = 0;
    for (rows->First(); !rows->Eof() && line <= fit; rows->Next(), ++line) {
        const int id = rows->FieldByName(QStringLiteral("DataRowID")).AsInteger();
        const int version = rows->FieldByName(QStringLiteral("Version")).AsInteger();
        // Gives a text such as "Asthma: Patient,Parent (Letter)"; without an entry in givenBy for
        // this version the parenthesis is left out.
        QString advice = module.HealthIssueName(rows->FieldByName(kHealthIssuesDataRowId).AsInteger()) +
                         QStringLiteral(": ") + EntryTexts(*givenTo, kGivenToText, id, version).join(QLatin1Char(','));
        if (const QStringList means = EntryTexts(*givenBy, kGivenByText, id, version); !means.isEmpty())
            advice += QStringLiteral(" (") + means.join(QLatin1Char(',')) + QLatin1Char(')');
        grid.SetCells(colDate, line, ShortDateOf(*rows, QStringLiteral("DataDate")));
        grid.SetCells(colAdvice, line, advice);
    }
}

} // namespace qor
