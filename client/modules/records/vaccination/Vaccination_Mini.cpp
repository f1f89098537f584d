/*
 * Fills the overview page's vaccination grid from a single facade call per load. The grid is
 * cleared before the party is looked up, so without an open party it stays empty instead of
 * keeping the previous patient's rows.
 */
#include "Vaccination_Mini.h"

#include "DataRowFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "VaccinationFacade.h"
#include "VaccinationTexts.h"
#include "Vaccination_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>

namespace qor {

namespace {

using namespace VaccinationFacade::Fields;

enum MiniColumn { colDate, colVaccine };

} // namespace

TfrmVaccinationMini::TfrmVaccinationMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVListMiniFrame(owner, bus, TModuleID::miVaccination, tr("Vaccination"), QStringLiteral("grdData"), {70, 270})
{
}

void TfrmVaccinationMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    grid.ClearGrid();
    TZVParty* party = Party();
    if (!party)
        return;
    const int fit = grid.CalcVisibleRows();
    const DataRowOperations operations(VaccinationFacade::kCoClass);
    const FacadeDataSet rows = FacadeProxy::Call(VaccinationModuleOf(*this).Session(), operations.GetMiniDataRows,
                                                 party->Patient().ID(), party->JournalTypeID(), fit + 1);
    // Counts the rows written, not the rows read, so a skipped dose leaves no blank line: if the
    // second of three rows was not taken, the other two land in grid rows 0 and 1.
    int row = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (rows->FieldByName(kNotTaken).AsBoolean())
            continue;
        const QDate date = rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date();
        grid.SetCells(colDate, row, DateToShortStr(date));
        // One cell holds both texts, the diseases in brackets after the name and parted by commas.
        grid.SetCells(colVaccine, row,
                      rows->FieldByName(kName).AsString() + QStringLiteral(" (") +
                          VaccinationTexts::Diseases(*rows, QStringLiteral(", ")) + u')');
        ++row;
    }
}

} // namespace qor
