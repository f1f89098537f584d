/*
 * Shows one stored vaccination, a version at a time, within the shared row-view frame.
 * InitializeFrame takes the row id from the frame's parameters and starts the display, while
 * rendering, signing and printing are passed on to the vaccination module or its facade.
 */
#include "Vaccination_View.h"

#include "DataSet.h"
#include "Error.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "Vaccination_Data.h"
#include "frmNotatInfo.h"

namespace qor {

namespace {

constexpr int kHelpContext = 18004;

} // namespace

TfrmVaccinationView::TfrmVaccinationView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, bus, TModuleID::miVaccination, tr("View Vaccination"), kHelpContext)
{
}

TZVVaccinationData& TfrmVaccinationView::Module() const
{
    return VaccinationModuleOf(*this);
}

void TfrmVaccinationView::InitializeFrame()
{
    TZVRowViewFrame::InitializeFrame();
    TZVModuleParamCommand params(Params());
    ShowRow(params.DataRowID());
}

std::unique_ptr<DataSet> TfrmVaccinationView::FillPreview(int dataRowID, int version)
{
    std::unique_ptr<DataSet> row = Module().RenderPreview(Preview(), dataRowID, version);
    // An empty result is turned into an exception here, so a caller that gets a data set back can
    // count on a row in it.
    if (row->IsEmpty())
        throw Exception(tr("The vaccination does not exist"));
    return row;
}

void TfrmVaccinationView::SignVersion(int dataRowID, int version)
{
    Module().Facade().SignDataRow(dataRowID, version);
}

void TfrmVaccinationView::Print()
{
    // The version shown is fetched again by id and number for the report.
    const std::unique_ptr<DataSet> row = Module().Facade().GetDataRowVersion(DataRowID(), Version());
    Module().PrintVaccinations(kVaccinationCardReport, *row, false);
}

void TfrmVaccinationView::DoStyleChanged(TModuleID moduleID)
{
    TZVRowViewFrame::DoStyleChanged(moduleID);
    // Without a positive row id there is nothing to write again.
    if (DataRowID() > 0)
        ReportingFailures([this] { LoadVersion(DataRowID(), Strip().IsLatestVersion() ? -1 : Version()); });
}

} // namespace qor
