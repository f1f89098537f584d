/*
 * Fills the mini panel with the patient's latest accidents, newest first, one grid row per
 * accident. LoadData starts from a cleared grid, so without a party the panel stays empty.
 */
#include "Accident_Mini.h"

#include "AccidentFacade.h"
#include "Accident_Data.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>

namespace qor {

namespace {

using namespace AccidentFacade::Fields;

// Grid column indexes, in the order of the three widths given to the constructor.
enum TMiniColumn { colDate, colEvent, colBodyPart };

} // namespace

TfrmAccidentMini::TfrmAccidentMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 150, 200}, bus)
{
    SetCaption(tr("Accident"));
    SetModuleId(TModuleID::miAccident);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmAccidentMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    grid.ClearGrid();
    const TZVParty* party = Party();
    if (!party)
        return;
    // The number of rows asked for follows the panel's height. With fit 5 the server is asked for
    // 6 accidents and the loop below fills rows 0 to 5.
    const int fit = grid.CalcVisibleRows();
    const FacadeDataSet rows = FacadeProxy::Call(AccidentModuleOf(*this).Session(), AccidentFacade::GetLatestAccidents,
                                                 party->Patient().ID(), party->JournalTypeID(), fit + 1);
    // The grid shows rows in data set order, so newest first is set here and does not depend on
    // the order of the answer.
    rows->SetSort(QStringLiteral("DateOfAccident DESC"));
    int row = 0;
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next(), ++row) {
        grid.SetCells(colDate, row, QLocale().toString(rows->FieldByName(kDateOfAccident).AsDateTime(), QLocale::ShortFormat));
        grid.SetCells(colEvent, row, rows->FieldByName(kEventText).AsString());
        grid.SetCells(colBodyPart, row, TZVAccidentData::ListedBodyParts(*rows));
    }
}

} // namespace qor
