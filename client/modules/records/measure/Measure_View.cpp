/*
 * Connects the read-only view to the procedure module: preview, signing and printing each pass the
 * row id and version on to the module data or its facade.
 */
#include "Measure_View.h"

#include "DataSet.h"
#include "Measure_Data.h"

namespace qor {

TfrmMeasureView::TfrmMeasureView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miMeasure, tr("View procedure"), kHelpContext)
{
}

TZVMeasureData& TfrmMeasureView::Module() const
{
    return MeasureModuleOf(*this);
}

std::unique_ptr<DataSet> TfrmMeasureView::FillPreview(int dataRowID, int version)
{
    return Module().FillPreview(Preview(), dataRowID, version);
}

void TfrmMeasureView::SignVersion(int dataRowID, int version)
{
    Module().Facade().SignDataRow(dataRowID, version);
}

void TfrmMeasureView::Print()
{
    // Fetches the version on display, so a row opened at version 1 prints version 1 even when
    // version 3 exists.
    const std::unique_ptr<DataSet> row = Module().Facade().GetDataRowVersion(DataRowID(), Version());
    Module().PrintMeasures(kMeasureCardReport, *row, false);
}

} // namespace qor
