/*
 * Fills a small grid with the newest examination, one line per value with the right eye beside the
 * left, and leaves it empty when there is no party, no examination or no room.
 */
#include "Oftamology_Mini.h"

#include "DataSet.h"
#include "OftamologyFacade.h"
#include "Oftamology_Data.h"
#include "ZVDRFacade.h"
#include "ZVMiniStringGrid.h"

namespace qor {

TfrmOftamologyMini::TfrmOftamologyMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {130, 70, 70}, bus)
{
    SetCaption(tr("Ophthalmology"));
    SetModuleId(TModuleID::miOftamology);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmOftamologyMini::LoadData()
{
    using namespace OftamologyFacade::Fields;
    TZVMiniStringGrid& grid = Grid();
    // Cleared before the early returns, so the values of the party shown before do not remain.
    grid.ClearGrid();
    if (!Party())
        return;
    const int fit = grid.CalcVisibleRows();
    const std::unique_ptr<DataSet> rows = OftamologyModuleOf(*this).Facade().GetDataRows();
    // Newest date first, so the first row is the only one read.
    rows->SetSort(QStringLiteral("DataDate DESC"));
    rows->First();
    if (rows->Eof() || fit < 1)
        return;
    grid.SetCells(1, 0, tr("Right"));
    grid.SetCells(2, 0, tr("Left"));
    QFont bold = grid.font();
    bold.setBold(true);
    for (int column = 0; column < 3; ++column)
        grid.GetCell(column, 0).SetFont(bold);
    const QList<TOftamologyValue>& values = OftamologyValues();
    // The heading takes one of the rows that fit: with room for 6, it and the first 5 values are
    // shown.
    for (int i = 0; i < int(values.size()) && i + 1 < fit; ++i) {
        grid.SetCells(0, i + 1, TZVOftamologyData::tr(values[i].label));
        grid.SetCells(1, i + 1, OftamologyFieldText(*rows, Right(values[i].field)));
        grid.SetCells(2, i + 1, OftamologyFieldText(*rows, Left(values[i].field)));
    }
}

} // namespace qor
