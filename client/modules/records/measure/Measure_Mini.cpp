/*
 * Fills a small grid with the latest procedures of a casebook. LoadNewestRows takes the name of
 * the date field and two callbacks, one that fetches a party's rows from the facade and one that
 * writes a record into a grid row. Dates and comments get their display form from the module's
 * static helpers.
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

// The order must match the column widths passed to the constructor: 105 for the date, 45 for the
// code, 190 for the name, 30 for the owner and 150 for the comment.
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

QString TfrmMeasureMini::GetNewCaption() const
{
    return tr("procedure");
}

void TfrmMeasureMini::LoadData()
{
    LoadNewestRows(
        QStringLiteral("DataDate"),
        [this](const TZVParty& party, int wanted) {
            return FacadeProxy::Call(MeasureModuleOf(*this).Session(), MeasureFacade::kRows.GetMiniDataRows, party.Patient().ID(),
                                     party.JournalTypeID(), wanted);
        },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(colDate, row, TZVMeasureData::DateText(record));
            grid.SetCells(colCode, row, record.FieldByName(kCode).AsString().trimmed());
            grid.SetCells(colName, row, record.FieldByName(kName).AsString());
            // The record holds only the owner's data id; the initials come from the session's user
            // data.
            grid.SetCells(colOwner, row,
                          SessionFrameData()
                              .GetUserByDataID(record.FieldByName(QStringLiteral("OwnedBy")).AsInteger())
                              .Initial()
                              .trimmed());
            grid.SetCells(colComment, row, TZVMeasureData::OneLine(record.FieldByName(kComment).AsString()));
        });
}

} // namespace qor
