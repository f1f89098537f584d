/*
 * Fills a small grid with a party's growth rows, newest first, one line per row with date, height
 * and weight. LoadData clears the grid before reading from the module's facade, so a frame without
 * a party shows an empty grid.
 */
#include "Growth_Mini.h"

#include "DataRowFrameModule.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ZVDRFacade.h"
#include "ZVMiniStringGrid.h"

#include <QLocale>

namespace qor {

namespace {

// The order matches the three column widths given to the base constructor.
enum TMiniColumn { colDate, colHeight, colWeight };

// The value with its unit; "" when it is not recorded.
QString Measured(const DataSet& rows, const QString& name, const QString& unit)
{
    // A missing value gives an empty cell, not a zero. Otherwise the shortest exact form is used,
    // so 82.5 becomes "82.5 cm" or "82,5 cm" by locale.
    const Field& field = rows.FieldByName(name);
    return field.IsNull() ? QString()
                          : QLocale().toString(field.AsFloat(), 'g', QLocale::FloatingPointShortest) + u' ' + unit;
}

} // namespace

TfrmGrowthMini::TfrmGrowthMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 60, 60}, bus)
{
    SetCaption(tr("Growth"));
    SetModuleId(TModuleID::miGrowth);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmGrowthMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    grid.ClearGrid();
    if (!Party())
        return;
    const std::unique_ptr<DataSet> rows = DataRowFrameModuleOf(*this).Facade().GetDataRows();
    // Sorted before the loop so that the oldest rows are the ones left out when space runs short.
    rows->SetSort(QStringLiteral("DataDate DESC"));
    const int fit = grid.CalcVisibleRows();
    int row = 0;
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next(), ++row) {
        grid.SetCells(colDate, row,
                      QLocale().toString(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(),
                                         QLocale::ShortFormat));
        grid.SetCells(colHeight, row, Measured(*rows, QStringLiteral("Height"), QStringLiteral("cm")));
        grid.SetCells(colWeight, row, Measured(*rows, QStringLiteral("Weight"), QStringLiteral("kg")));
    }
}

} // namespace qor
