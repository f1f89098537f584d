/*
 * Fills three small grids with a patient's child-care records. The two period lists hand a date
 * field, a fetch and a row writer to LoadNewestRows and share WritePeriodRow, while the admission
 * grid runs its own loop and shows one record as caption and value pairs. All three fetch through
 * PatientRecords, which goes to the data module of the frame.
 */
#include "ChildCareAdmit_Mini.h"
#include "ChildCareFacade.h"
#include "ChildCareTexts.h"
#include "ChildCare_Data.h"
#include "ChildCare_MiniChildCare.h"
#include "ChildCare_MiniChildCareCenter.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ZVMiniStringGrid.h"

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;

// One width for each cell that WritePeriodRow fills: mark, period and name. A further cell there
// needs a further width here.
const QList<int> kPeriodColumns = {18, 135, 200};
const QList<int> kFactColumns = {110, 100};

// One grid row of a period record: the current mark, the period, the name.
void WritePeriodRow(TZVMiniStringGrid& grid, int row, const DataSet& record, const QString& name)
{
    // The mark is worked out when the row is written, so a grid left open past midnight keeps the
    // old mark until the next LoadData.
    grid.SetCells(0, row, IsCurrentRecord(record, Today()) ? QStringLiteral("*") : QString());
    grid.SetCells(1, row, PeriodText(record));
    grid.SetCells(2, row, name);
}

std::unique_ptr<DataSet> PatientRecords(const TZVMiniFrame& frame, TChildCareKind kind)
{
    // The cast gives null both for a missing module and for one of another type. The caller then
    // gets an empty set and shows no rows, with no special case of its own.
    auto* module = qobject_cast<TZVChildCareData*>(frame.DataModule());
    return module ? module->PatientRecords(kind) : std::make_unique<DataSet>();
}

} // namespace

TfrmChildCareChildCareCenter::TfrmChildCareChildCareCenter(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), kPeriodColumns, bus)
{
    SetModuleId(TModuleID::miChildCare);
}

void TfrmChildCareChildCareCenter::LoadData()
{
    // The callback ignores the party and the number it is given, since PatientRecords needs only
    // the frame and the kind.
    LoadNewestRows(
        kStartDate, [this](const TZVParty&, int) { return PatientRecords(*this, TChildCareKind::ckCentreRegistration); },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            WritePeriodRow(grid, row, record, record.FieldByName(kChildCareCentralName).AsString());
        });
}

TfrmChildCareChildCare::TfrmChildCareChildCare(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), kPeriodColumns, bus)
{
    SetModuleId(TModuleID::miChildCare);
}

void TfrmChildCareChildCare::LoadData()
{
    LoadNewestRows(
        kStartDate, [this](const TZVParty&, int) { return PatientRecords(*this, TChildCareKind::ckCare); },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            // The name comes from CarePlaceName, which is given the whole record, unlike the
            // centre list, which reads a single field.
            WritePeriodRow(grid, row, record, CarePlaceName(record));
        });
}

TfrmChildCareAdmint_Mini::TfrmChildCareAdmint_Mini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), kFactColumns, bus)
{
    SetModuleId(TModuleID::miChildCare);
    SetEnabledMark(true);
}

void TfrmChildCareAdmint_Mini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    // Clearing comes before the early returns, so a missing party or admission leaves an empty
    // grid and not the previous patient's facts.
    grid.ClearGrid();
    if (!Party())
        return;
    const std::unique_ptr<DataSet> admissions = PatientRecords(*this, TChildCareKind::ckAdmission);
    if (admissions->IsEmpty())
        return;
    // Only the first admission is shown; further records are ignored.
    admissions->First();
    const DataSet& admission = *admissions;
    // Keeps "not recorded" apart from "No": null gives an empty text, which the loop below drops,
    // while false gives a visible "No".
    const auto yesNo = [&admission](const QString& field) -> QString {
        const Field& value = admission.FieldByName(field);
        if (value.IsNull())
            return {};
        return value.AsBoolean() ? tr("Yes") : tr("No");
    };
    // Here null and false both give an empty text, so the row appears only for a recorded yes.
    const auto onlyYes = [&admission](const QString& field) -> QString {
        const Field& value = admission.FieldByName(field);
        return !value.IsNull() && value.AsBoolean() ? tr("Yes") : QString();
    };
    const Field& order = admission.FieldByName(kChildInOrder);
    // The order of the list is the order on screen, so when space runs out the last facts are lost
    // first.
    const std::pair<QString, QString> facts[] = {
        {tr("Neonatalperiod u:a"), yesNo(kNeonatalPerionUA)},
        {tr("Neonatal ward"), yesNo(kNeonatalWard)},
        {tr("OAE right ear u:a"), yesNo(kOAERightEarUA)},
        {tr("OAE left ear u:a"), yesNo(kOAELeftEarUA)},
        {tr("Adopted"), onlyYes(kAdoptedChild)},
        {tr("Foster child"), onlyYes(kFosterChild)},
        {tr("PKU date"), DateText(admission.FieldByName(kPKUDate))},
        {tr("Child in order"), order.IsNull() ? QString() : QString::number(order.AsInteger())},
    };
    const int fit = grid.CalcVisibleRows();
    int row = 0;
    for (const auto& [caption, value] : facts) {
        // A skipped fact does not advance row, so the grid has no gaps.
        if (value.isEmpty())
            continue;
        // The test on row lets the first fact through even when fit is 0. With fit 3 and five
        // filled facts, rows 0 to 2 are written and the loop ends at the fourth.
        if (row > 0 && row >= fit)
            break;
        grid.SetCells(0, row, caption);
        grid.SetCells(1, row, value);
        ++row;
    }
}

} // namespace qor
