/*
 * Shows one stored warning read-only and passes fetching, signing and printing to the warning
 * module, which it looks up at each call. The base frame supplies the row, version and preview
 * these calls use.
 */
#include "Warning_View.h"

#include "DataSet.h"
#include "ModuleParamCommand.h"
#include "Warning_Data.h"

namespace qor {

TfrmWarningView::TfrmWarningView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miWarning, tr("View warning"), kHelpContext)
{
}

TZVWarningData& TfrmWarningView::Module() const
{
    return WarningModuleOf(*this);
}

void TfrmWarningView::InitializeFrame()
{
    TZVRowViewFrame::InitializeFrame();
    // In another view state the parameters are left unread and no row is shown.
    if (ViewState() != TViewState::vsView)
        return;
    TZVModuleParamCommand params(Params());
    ShowRow(params.DataRowID());
}

std::unique_ptr<DataSet> TfrmWarningView::FillPreview(int dataRowID, int version)
{
    return Module().FillPreview(Preview(), dataRowID, version);
}

void TfrmWarningView::SignVersion(int dataRowID, int version)
{
    Module().Facade().SignDataRow(dataRowID, version);
}

void TfrmWarningView::Print()
{
    // Fetched anew by row and version, so an older version prints as itself.
    const std::unique_ptr<DataSet> row = Module().Facade().GetDataRowVersion(DataRowID(), Version());
    Module().PrintWarnings(kWarningCardReport, *row, false);
}

} // namespace qor
