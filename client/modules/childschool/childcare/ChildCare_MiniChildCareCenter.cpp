/*
 * Fills a small grid with the patient's centre registrations: LoadData hands the base frame's
 * LoadNewestRows a start date field, a record source and a row writer.
 */
#include "ChildCare_MiniChildCareCenter.h"

#include "ChildCareFacade.h"
#include "ChildCareMiniRows.h"
#include "ChildCareTexts.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ZVMiniStringGrid.h"

namespace qor {

using namespace ChildCareFacade::Fields;

TfrmChildCareChildCareCenter::TfrmChildCareChildCareCenter(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), kPeriodMiniColumns, bus)
{
    SetModuleId(TModuleID::miChildCare);
}

void TfrmChildCareChildCareCenter::LoadData()
{
    LoadNewestRows(
        kStartDate, [this](const TZVParty&, int) { return MiniPatientRecords(*this, TChildCareKind::ckCentreRegistration); },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            // The centre name is read straight from the record, the same field CentreOf uses in
            // the full overview.
            WritePeriodRow(grid, row, record, record.FieldByName(kChildCareCentralName).AsString());
        });
}

} // namespace qor
