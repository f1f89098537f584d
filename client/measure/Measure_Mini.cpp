/*
 * Fills a small grid panel with the party's latest procedures, one line each. LoadData asks for
 * just enough rows to fill the panel and borrows the session and text helpers of the measure
 * module.
 */
#include "Measure_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MeasureFacade.h"
#include "Measure_Data.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>

namespace qor {

namespace {

using namespace MeasureFacade::Fields;

// Used as grid column indices, in the same order as the widths given to the constructor.
enum TMiniColumn { colDate, colCode, colName, colOwner, colComment };

} // namespace

TfrmMeasureMini::TfrmMeasureMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {105, 45, 190, 30, 150}, bus)
{
    SetCaption(tr("Procedure"));
    SetModuleId(TModuleID::miMeasure);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmMeasureMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    grid.ClearGrid();
    // The grid is already cleared here, so without a party it stays empty.
    const TZVParty* party = Party();
    if (!party)
        return;
    const int fit = grid.CalcVisibleRows();
    const FacadeDataSet rows =
        FacadeProxy::Call(MeasureModuleOf(*this).Session(), MeasureFacade::kRows.GetMiniDataRows, party->Patient().ID(),
                          party->JournalTypeID(), fit + 1);
    rows->SetSort(QStringLiteral("DataDate DESC"));
    int row = 0;
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next(), ++row) {
        grid.SetCells(colDate, row, TZVMeasureData::DateText(*rows));
        grid.SetCells(colCode, row, rows->FieldByName(kCode).AsString().trimmed());
        grid.SetCells(colName, row, rows->FieldByName(kName).AsString());
        grid.SetCells(colOwner, row,
                      SessionFrameData().GetUserByDataID(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger())
                          .Initial()
                          .trimmed());
        grid.SetCells(colComment, row, TZVMeasureData::OneLine(rows->FieldByName(kComment).AsString()));
    }
}

} // namespace qor
