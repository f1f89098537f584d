/*
 * Fills a two-column overview grid with the newest advice. LoadData hands LoadNewestRows two
 * callbacks: one fetches the rows together with the patient's recipients and means, the other
 * writes one grid line per row and picks that row's entries by id and version.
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

// The order matches the widths 70 and 500 given to the base constructor.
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
    TZVMedicalAdviceData& module = MedicalAdviceModuleOf(*this);
    // Declared outside the callbacks because the first fills them and the second dereferences
    // them; the fetch has to run before a line is written.
    std::unique_ptr<DataSet> givenTo;
    std::unique_ptr<DataSet> givenBy;
    LoadNewestRows(
        QStringLiteral("DataDate"),
        [&](const TZVParty& party, int wanted) {
            givenTo = module.PatientGivenTo();
            givenBy = module.PatientGivenBy();
            return FacadeProxy::Call(module.Session(), MedicalAdviceFacade::kRows.GetMiniDataRows, party.Patient().ID(),
                                     party.JournalTypeID(), wanted);
        },
        [&](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            const int id = record.FieldByName(QStringLiteral("DataRowID")).AsInteger();
            const int version = record.FieldByName(QStringLiteral("Version")).AsInteger();
            // Gives for example \"Asthma: Mother,Father (Visit)\". Without recipients the colon
            // stays, and without means the parentheses are left out.
            QString advice = module.HealthIssueName(record.FieldByName(kHealthIssuesDataRowId).AsInteger()) +
                             QStringLiteral(": ") + EntryTexts(*givenTo, kGivenToText, id, version).join(QLatin1Char(','));
            if (const QStringList means = EntryTexts(*givenBy, kGivenByText, id, version); !means.isEmpty())
                advice += QStringLiteral(" (") + means.join(QLatin1Char(',')) + QLatin1Char(')');
            grid.SetCells(colDate, row, ShortDateOf(record, QStringLiteral("DataDate")));
            grid.SetCells(colAdvice, row, advice);
        });
}

} // namespace qor
