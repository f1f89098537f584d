/*
 * Fills a small two-column grid with captions and values from the first admission of the current
 * party. LoadData() clears the grid, gathers the facts as texts and writes those that are not
 * empty, in the order of the list, until the space is used up.
 */
#include "ChildCareAdmit_Mini.h"

#include "ChildCareFacade.h"
#include "ChildCareMiniRows.h"
#include "ChildCareTexts.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ZVMiniStringGrid.h"

namespace qor {

using namespace ChildCareFacade::Fields;

TfrmChildCareAdmint_Mini::TfrmChildCareAdmint_Mini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), kFactMiniColumns, bus)
{
    SetModuleId(TModuleID::miChildCare);
    SetEnabledMark(true);
}

void TfrmChildCareAdmint_Mini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    // Cleared before the early returns, so that a party without an admission does not keep showing
    // the facts of the one before.
    grid.ClearGrid();
    if (!Party())
        return;
    const std::unique_ptr<DataSet> admissions = MiniPatientRecords(*this, TChildCareKind::ckAdmission);
    if (admissions->IsEmpty())
        return;
    admissions->First();
    const DataSet& admission = *admissions;
    // Unknown gives an empty text, which drops the row, while a stored false is shown as "No".
    const auto yesNo = [&admission](const QString& field) -> QString {
        const Field& value = admission.FieldByName(field);
        if (value.IsNull())
            return {};
        return value.AsBoolean() ? tr("Yes") : tr("No");
    };
    // Here false is dropped like unknown, so adoption and foster care take up a row only when they
    // apply.
    const auto onlyYes = [&admission](const QString& field) -> QString {
        const Field& value = admission.FieldByName(field);
        return !value.IsNull() && value.AsBoolean() ? tr("Yes") : QString();
    };
    const Field& order = admission.FieldByName(kChildInOrder);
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
    // As the period minis: one row more than fits, the first always.
    const int fit = grid.CalcVisibleRows();
    int row = 0;
    for (const auto& [caption, value] : facts) {
        if (value.isEmpty())
            continue;
        // If 3 rows fit, rows 0 to 3 are written and the loop stops at row 4. If none fits, row 0
        // is still written because of the first condition. Skipped facts do not count, since row
        // grows only after writing.
        if (row > 0 && row > fit)
            break;
        grid.SetCells(0, row, caption);
        grid.SetCells(1, row, value);
        ++row;
    }
}

} // namespace qor
