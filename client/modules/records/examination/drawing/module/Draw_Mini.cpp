/*
 * Shows the date and name of the party's drawings in a small two-column grid. The base class
 * drives the loading: LoadData only gives it a function that reads the list and one that writes a
 * record into a grid row.
 */
#include "Draw_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "Draw_Data.h"
#include "FacadeProxy.h"
#include "OverviewRows.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {
enum TMiniColumn { colDate, colName };
} // namespace

TfrmDrawMini::TfrmDrawMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 150}, bus)
{
    SetCaption(tr("Draw"));
    SetModuleId(TModuleID::miDraw);
    resize(kDefaultSize);
}

void TfrmDrawMini::LoadData()
{
    LoadNewestRows(
        QStringLiteral("DataDate"),
        [this](const TZVParty& party, int) {
            // The session comes from the frame's data module, so that module must be set before
            // LoadData runs.
            return FacadeProxy::Call(DrawModuleOf(*this).Session(), DrawFacade::GetDrawingList, party.Patient().ID(),
                                     party.JournalTypeID());
        },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(colDate, row, ShortDateOf(record, QStringLiteral("DataDate")));
            grid.SetCells(colName, row, record.FieldByName(DrawFacade::Fields::kName).AsString());
        });
}

} // namespace qor
