#include "Accident_View.h"

#include "AccidentFacade.h"
#include "Accident_Data.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"

namespace qor {

TfrmAccidentView::TfrmAccidentView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, TModuleID::miAccident, tr("View accident"), bus)
{
    SetHelpContext(this, kHelpContext);
}

std::unique_ptr<DataSet> TfrmAccidentView::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version)
{
    return AccidentModuleOf(*this).BuildPreview(preview, dataRowID, version);
}

void TfrmAccidentView::SignVersion(int dataRowID, int version)
{
    FacadeProxy::Call(AccidentModuleOf(*this).Session(), AccidentFacade::SignAccident, dataRowID, version);
}

void TfrmAccidentView::PrintVersion(int dataRowID, int version)
{
    TZVAccidentData& module = AccidentModuleOf(*this);
    auto [row, bodyParts] = module.Accident(dataRowID, version);
    module.PrintAccidents(kAccidentCardReport, false, *row);
}

} // namespace qor
