/*
 * Fills a small grid with the patient's care periods: LoadData hands the base frame's
 * LoadNewestRows a start date field, a record source and a row writer.
 */
#include "ChildCare_MiniChildCare.h"

#include "ChildCareFacade.h"
#include "ChildCareMiniRows.h"
#include "ChildCareTexts.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ZVMiniStringGrid.h"

namespace qor {

using namespace ChildCareFacade::Fields;

TfrmChildCareChildCare::TfrmChildCareChildCare(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), kPeriodMiniColumns, bus)
{
    SetModuleId(TModuleID::miChildCare);
}

void TfrmChildCareChildCare::LoadData()
{
    LoadNewestRows(
        kStartDate, [this](const TZVParty&, int) { return MiniPatientRecords(*this, TChildCareKind::ckCare); },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            // The place comes from CarePlaceName, as in the full overview's care rows.
            WritePeriodRow(grid, row, record, CarePlaceName(record));
        });
}

} // namespace qor
