/*
 * Renders, signs and prints one vaccination version, each through the vaccination module that
 * belongs to the frame.
 */
#include "Vaccination_View.h"

#include "DataSet.h"
#include "Error.h"
#include "HelpService.h"
#include "Vaccination_Data.h"

namespace qor {

namespace {

constexpr int kHelpContext = 18004;

} // namespace

TfrmVaccinationView::TfrmVaccinationView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVRowViewFrame(owner, TModuleID::miVaccination, tr("View Vaccination"), bus)
{
    SetHelpContext(this, kHelpContext);
}

std::unique_ptr<DataSet> TfrmVaccinationView::FillPreview(TfrmDataRowPreViewRich& preview, int dataRowID, int version)
{
    std::unique_ptr<DataSet> row = VaccinationModuleOf(*this).RenderPreview(preview, dataRowID, version);
    // The row comes out of the rendering itself, so a missing vaccination can only be detected
    // afterwards; callers get the exception, not an empty row.
    if (row->IsEmpty())
        throw Exception(tr("The vaccination does not exist"));
    return row;
}

void TfrmVaccinationView::SignVersion(int dataRowID, int version)
{
    VaccinationModuleOf(*this).Facade().SignDataRow(dataRowID, version);
}

void TfrmVaccinationView::PrintVersion(int dataRowID, int version)
{
    TZVVaccinationData& module = VaccinationModuleOf(*this);
    // Fetches exactly the requested version, so the card matches the version picked in the view.
    const std::unique_ptr<DataSet> row = module.Facade().GetDataRowVersion(dataRowID, version);
    module.PrintVaccinations(kVaccinationCardReport, *row, false);
}

} // namespace qor
