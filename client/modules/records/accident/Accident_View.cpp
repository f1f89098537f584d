/*
 * Ties the read-only row frame to the accident module: previewing, signing and printing each pass
 * on the row id and version.
 */
#include "Accident_View.h"

#include "AccidentFacade.h"
#include "Accident_Data.h"
#include "DataSet.h"
#include "FacadeProxy.h"

namespace qor {

TfrmAccidentView::TfrmAccidentView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miAccident, tr("View accident"), kHelpContext)
{
}

TZVAccidentData& TfrmAccidentView::Module() const
{
    return AccidentModuleOf(*this);
}

std::unique_ptr<DataSet> TfrmAccidentView::FillPreview(int dataRowID, int version)
{
    return Module().FillPreview(Preview(), dataRowID, version);
}

void TfrmAccidentView::SignVersion(int dataRowID, int version)
{
    FacadeProxy::Call(Module().Session(), AccidentFacade::SignAccident, dataRowID, version);
}

void TfrmAccidentView::Print()
{
    // The version is passed with the id so that the card matches the preview; the id alone would
    // not say which version is on screen.
    auto [row, bodyParts] = Module().Accident(DataRowID(), Version());
    Module().PrintAccidents(kAccidentCardReport, false, *row);
}

} // namespace qor
