/*
 * Shows one accident through the row view base frame, to which it supplies the module's calls for
 * preview, signing and printing. The base frame starts first, then the row named in the frame's
 * parameters is shown.
 */
#include "Accident_View.h"

#include "AccidentFacade.h"
#include "Accident_Data.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "frmNotatInfo.h"

namespace qor {

TfrmAccidentView::TfrmAccidentView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miAccident, tr("View accident"), kHelpContext)
{
}

TZVAccidentData& TfrmAccidentView::Module() const
{
    return AccidentModuleOf(*this);
}

void TfrmAccidentView::InitializeFrame()
{
    TZVRowViewFrame::InitializeFrame();
    // A row is shown in the view state alone; in others the parameters are not read.
    if (ViewState() != TViewState::vsView)
        return;
    TZVModuleParamCommand params;
    params.Parse(Params());
    ShowRow(params.DataRowID());
}

std::unique_ptr<DataSet> TfrmAccidentView::FillPreview(int dataRowID, int version)
{
    return Module().BuildPreview(Preview(), dataRowID, version);
}

void TfrmAccidentView::SignVersion(int dataRowID, int version)
{
    FacadeProxy::Call(Module().Session(), AccidentFacade::SignAccident, dataRowID, version);
}

void TfrmAccidentView::Print()
{
    // The version on screen is fetched for the card, which need not be the latest.
    auto [row, bodyParts] = Module().Accident(DataRowID(), Version());
    Module().PrintAccidents(kAccidentCardReport, false, *row);
}

void TfrmAccidentView::DoStyleChanged(TModuleID moduleID)
{
    TZVRowViewFrame::DoStyleChanged(moduleID);
    // The latest version is asked for as -1 and an older one by its number, so the user stays on
    // the version chosen in the strip. With no accident shown yet there is nothing to reload.
    if (DataRowID() > 0)
        ReportingFailures([this] { LoadVersion(DataRowID(), Strip().IsLatestVersion() ? -1 : Version()); });
}

} // namespace qor
