/*
 * Fills a small grid with the casebook's latest accidents. The constructor sets up three columns
 * and the module; LoadData then gives the base class one callback that fetches a wanted number of
 * rows for a party and one that writes a record into a grid row.
 */
#include "Accident_Mini.h"

#include "AccidentFacade.h"
#include "Accident_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>

namespace qor {

namespace {

using namespace AccidentFacade::Fields;

// The values index the grid's columns, so their order follows the widths given to the constructor:
// colDate is 0 and starts at 70, colBodyPart is 2 and starts at 200.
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
    LoadNewestRows(
        kDateOfAccident,
        [this](const TZVParty& party, int wanted) {
            return FacadeProxy::Call(AccidentModuleOf(*this).Session(), AccidentFacade::GetLatestAccidents, party.Patient().ID(),
                                     party.JournalTypeID(), wanted);
        },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(colDate, row, DateTimeToShortStr(record.FieldByName(kDateOfAccident).AsDateTime()));
            grid.SetCells(colEvent, row, record.FieldByName(kEventText).AsString());
            grid.SetCells(colBodyPart, row, TZVAccidentData::ListedBodyParts(record));
        });
    // A date with its time is wider than the grid widens a column by itself; it is shown whole.
    WidenColumnToContents(Grid(), colDate);
}

} // namespace qor
