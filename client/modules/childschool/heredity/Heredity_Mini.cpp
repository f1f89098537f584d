/*
 * Fills a small overview grid with the newest heredity rows. LoadData() hands LoadNewestRows() the
 * date field and two callbacks: one fetches rows for the party's patient and casebook type, the
 * other writes a record into the grid's cells.
 */
#include "Heredity_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HeredityFacade.h"
#include "Heredity_Data.h"
#include "OverviewRows.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {
// The values are the grid's column indexes, so their order is the order on screen.
enum TMiniColumn { colDate, colHeredity, colRelatives };
} // namespace

TfrmHeredityMini::TfrmHeredityMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 100, 140, 70}, bus)
{
    SetCaption(tr("Heredity"));
    SetModuleId(TModuleID::miHeredity);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmHeredityMini::LoadData()
{
    LoadNewestRows(
        QStringLiteral("DataDate"),
        [this](const TZVParty& party, int wanted) {
            // Passes the wanted row count to the facade, so the limit applies to the query.
            return FacadeProxy::Call(HeredityModuleOf(*this).Session(), HeredityFacade::kRows.GetMiniDataRows,
                                     party.Patient().ID(), party.JournalTypeID(), wanted);
        },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(colDate, row, ShortDateOf(record, QStringLiteral("DataDate")));
            grid.SetCells(colHeredity, row, record.FieldByName(HeredityFacade::Fields::kHeredityText).AsString());
            grid.SetCells(colRelatives, row, HeredityRelativesOrRisk(record));
        });
}

} // namespace qor
