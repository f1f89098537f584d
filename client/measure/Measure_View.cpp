/*
 * Adapts the generic row viewer to procedures: the base frame keeps the row and version on
 * display, while preview, signing and printing are handed to the measure module. Opened in view
 * state, the frame takes its row from the command parameters.
 */
#include "Measure_View.h"

#include "DataSet.h"
#include "Measure_Data.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "frmNotatInfo.h"

namespace qor {

TfrmMeasureView::TfrmMeasureView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miMeasure, tr("View procedure"), kHelpContext)
{
}

TZVMeasureData& TfrmMeasureView::Module() const
{
    return MeasureModuleOf(*this);
}

void TfrmMeasureView::InitializeFrame()
{
    TZVRowViewFrame::InitializeFrame();
    if (ViewState() != TViewState::vsView)
        return;
    TZVModuleParamCommand params;
    params.Parse(Params());
    ShowRow(params.DataRowID());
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
    const std::unique_ptr<DataSet> row = Module().Facade().GetDataRowVersion(DataRowID(), Version());
    Module().PrintMeasures(kMeasureCardReport, *row, false);
}

void TfrmMeasureView::DoStyleChanged(TModuleID moduleID)
{
    TZVRowViewFrame::DoStyleChanged(moduleID);
    // Loads the row again so that the preview takes the new style. A viewer on the latest version
    // passes -1 and stays on the latest; one showing version 2 of 3 reloads 2.
    if (DataRowID() > 0)
        ReportingFailures([this] { LoadVersion(DataRowID(), Strip().IsLatestVersion() ? -1 : Version()); });
}

} // namespace qor
