/*
 * Supplies the mini panels with patient records and writes period records into grid rows.
 */
#include "ChildCareMiniRows.h"

#include "ChildCareTexts.h"
#include "ChildCare_Data.h"
#include "Clock.h"
#include "DataSet.h"
#include "ZVMiniFrame.h"
#include "ZVMiniStringGrid.h"

namespace qor {

void WritePeriodRow(TZVMiniStringGrid& grid, int row, const DataSet& record, const QString& name)
{
    grid.SetCells(0, row, IsCurrentRecord(record, Today()) ? QStringLiteral("*") : QString());
    grid.SetCells(1, row, PeriodText(record));
    grid.SetCells(2, row, name);
}

std::unique_ptr<DataSet> MiniPatientRecords(const TZVMiniFrame& frame, TChildCareKind kind)
{
    auto* module = qobject_cast<TZVChildCareData*>(frame.DataModule());
    // An empty data set stands in for a missing or different module, so callers can loop without
    // testing for null.
    return module ? module->PatientRecords(kind) : std::make_unique<DataSet>();
}

} // namespace qor
