/*
 * Fills a small overview grid with examinations, newest first, as blocks of four rows each.
 * LoadData does the whole job: it clears the grid, stops there without a party, and otherwise
 * writes blocks until one has gone past the rows that fit.
 */
#include "Audiometric_Mini.h"

#include "Audiometric_Data.h"
#include "AudiometryFacade.h"
#include "DataSet.h"
#include "OverviewRows.h"
#include "ZVDRFacade.h"
#include "ZVMiniStringGrid.h"

namespace qor {

namespace {

using namespace AudiometryFacade;

// The caption column, then one per shown frequency.
QList<int> ColumnWidths()
{
    // One column of 150 for captions, 60 for each shown frequency and one more of 60 at the end,
    // which LoadData leaves empty.
    QList<int> widths{150};
    for (int i = 0; i < kVisibleFrequencies; ++i)
        widths << 60;
    return widths << 60;
}

} // namespace

TfrmAudiometricMini::TfrmAudiometricMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), ColumnWidths(), bus)
{
    SetCaption(tr("Audiometry"));
    SetModuleId(TModuleID::miAudiometry);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmAudiometricMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    // Comes before the party check so that no earlier examinations stay on view when there is no
    // party.
    grid.ClearGrid();
    if (!Party())
        return;
    const int fit = grid.CalcVisibleRows();
    const std::unique_ptr<DataSet> rows = AudiometricModuleOf(*this).Facade().GetDataRows();
    rows->SetSort(QStringLiteral("DataDate DESC"));
    int line = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        grid.SetCells(0, line, ShortDateOf(*rows, QStringLiteral("DataDate")));
        grid.SetCells(0, line + 1, tr("Frequency in HZ"));
        grid.SetCells(0, line + 2, tr("Right ear"));
        grid.SetCells(0, line + 3, tr("Left ear"));
        for (int i = 0; i < kVisibleFrequencies; ++i) {
            grid.SetCells(i + 1, line + 1, QString::number(kFrequencies[i]));
            grid.SetCells(i + 1, line + 2, ThresholdText(*rows, Fields::Right(kFrequencies[i])));
            grid.SetCells(i + 1, line + 3, ThresholdText(*rows, Fields::Left(kFrequencies[i])));
        }
        // With 6 visible rows, line is 4 after the first block and 8 after the second, which ends
        // the loop; with exactly 8 visible rows a third block is still written.
        line += 4;
        // The first examination that no longer fits whole is the last one listed.
        if (line > fit)
            break;
    }
}

} // namespace qor
