/*
 * Fills a small grid with the newest examinations of the current party. LoadData fetches the
 * records, sorts them by date and stacks them from the top, with the date in the first column and
 * the texts from ExaminedLines below one another in the second. A running row number keeps the
 * records apart.
 */
#include "Optometry_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "OptometryFacade.h"
#include "Optometry_Data.h"
#include "OverviewRows.h"
#include "ZVDRFacade.h"
#include "ZVMiniStringGrid.h"

#include <algorithm>

namespace qor {

namespace {

using namespace OptometryFacade::Fields;

enum TMiniColumn { colDate, colLine };

// The lines of the record's examined values.
QStringList ExaminedLines(const DataSet& row)
{
    const auto null = [&row](const QString& field) { return row.FieldByName(field).IsNull(); };
    QStringList lines;
    if (!null(kMethodText))
        lines << QObject::tr("Method: ") + row.FieldByName(kMethodText).AsString();
    // One eye is enough for the line; the other side's number is then missing after its label.
    if (!null(kWithoutGlassRight) || !null(kWithoutGlassLeft))
        lines << QObject::tr("Without Glasses Right: ") + AcuityText(row, kWithoutGlassRight) + QObject::tr(" Left: ") +
                     AcuityText(row, kWithoutGlassLeft);
    if (!null(kWithGlassRight) || !null(kWithGlassLeft))
        lines << QObject::tr("With Glasses Right: ") + AcuityText(row, kWithGlassRight) + QObject::tr(" Left: ") +
                     AcuityText(row, kWithGlassLeft);
    if (!null(kBinokulart))
        lines << QObject::tr("Binocular: ") + AcuityText(row, kBinokulart);
    // Colour vision isn't among these lines because LoadData gives it a row of its own.
    return lines;
}

} // namespace

TfrmOptometryMini::TfrmOptometryMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 200, 64, 64, 70, 70, 90}, bus)
{
    SetCaption(tr("Optometry"));
    SetModuleId(TModuleID::miOptometry);
    SetEnabledMark(true);
    SetOffersNew(true);
    resize(kDefaultSize);
}

void TfrmOptometryMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    grid.ClearGrid();
    // The grid is cleared before this test, so without a party it is left empty rather than
    // showing earlier records.
    if (!Party())
        return;
    const int fit = grid.CalcVisibleRows();
    const std::unique_ptr<DataSet> rows = OptometryModuleOf(*this).Facade().GetDataRows();
    // Newest first matters because the loop stops once the grid is full: the oldest records are
    // the ones dropped.
    rows->SetSort(QStringLiteral("DataDate DESC"));
    int line = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        grid.SetCells(colDate, line, ShortDateOf(*rows, QStringLiteral("DataDate")));
        const QStringList lines = ExaminedLines(*rows);
        for (int i = 0; i < lines.size(); ++i)
            grid.SetCells(colLine, line + i, lines[i]);
        // The colour vision row follows the record's lines, empty when not examined.
        const int colourRow = line + std::max<int>(int(lines.size()), 1);
        if (!rows->FieldByName(kColorDefect).IsNull())
            grid.SetCells(colLine, colourRow, tr("Colour Vision") + QLatin1Char(' ') + ColourVisionText(*rows));
        // Tested after the record is written, so the last one is written completely even if it
        // runs past the rows that fit.
        if (colourRow >= fit)
            break;
        // A record with a method and one acuity pair that starts at row 0 uses rows 0 and 1, has
        // colour vision in 2 and passes row 3 on. With no lines, max keeps row 0 for the date, so
        // colour vision goes to 1 and the next record starts at 2.
        line = colourRow + 1;
    }
}

} // namespace qor
