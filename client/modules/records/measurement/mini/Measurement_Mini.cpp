/*
 * Fills the small measurement grid of an overview page, either with the items of the newest
 * measurement or with the newest measurements. LoadData clears the grid, works out how many rows
 * fit and lets the parameter text choose the loader. Both loaders fetch through the facade in the
 * module's session and write at most one row beyond the fit. They rely on LoadData having checked
 * that there is a party.
 */
#include "Measurement_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "MeasurementFacade.h"
#include "MeasurementItemTexts.h"
#include "Measurement_Data.h"
#include "ModuleFrameMakers.h"
#include "OverviewRows.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QDateTime>

namespace qor {

namespace {

using namespace MeasurementFacade::Fields;

// The numbers are those of the parameter text and match the ids "1" and "2" under which the module
// adds its mini panels.
enum TVariant { vaItems = 1, vaMeasurements = 2 };

} // namespace

TfrmMeasurementMini::TfrmMeasurementMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVListMiniFrame(owner, bus, TModuleID::miMeasurement, tr("Measurement"), QStringLiteral("GrdData"), {70, 40, 180})
{
}

QString TfrmMeasurementMini::GetNewCaption() const
{
    return tr("measurement");
}

void TfrmMeasurementMini::SetColumnWidths(const QList<int>& widths)
{
    for (int column = 0; column < widths.size(); ++column)
        Grid().SetColWidth(column, widths[column]);
}

void TfrmMeasurementMini::LoadData()
{
    TZVMiniStringGrid& grid = Grid();
    // Cleared before the party check, so a panel that has lost its party doesn't keep the former
    // patient's rows.
    grid.ClearGrid();
    if (!Party())
        return;
    const int fit = grid.CalcVisibleRows();
    TZVMeasurementData& module = MeasurementModuleOf(*this);
    // Text that is no number converts to 0 and ends in the default branch, which leaves the
    // caption as it was and the grid empty.
    switch (Params().trimmed().toInt()) {
    case vaItems:
        SetCaption(tr("Measurement items"));
        SetColumnWidths({70, 40, 180});
        LoadItems(module, fit);
        break;
    case vaMeasurements:
        SetCaption(tr("Measurements"));
        // Only two columns are filled here; the third gets width 0 and the name takes its room, 70
        // + 220 being the same 290 as 70 + 40 + 180.
        SetColumnWidths({70, 220, 0});
        LoadMeasurements(module, fit);
        break;
    default:
        break;
    }
}

void TfrmMeasurementMini::LoadMeasurements(TZVMeasurementData& module, int fit)
{
    const FacadeDataSet rows = FacadeProxy::Call(module.Session(), MeasurementFacade::GetLatestMeasurements, PartyPatientID(),
                                                 Party()->JournalTypeID(), fit + 1);
    // Measurements of the same date are ordered by row id, highest first, so their order is fixed.
    rows->SetSort(QStringLiteral("DataDate DESC, DataRowId DESC"));
    int row = 0;
    // With a fit of 2, three rows are asked for and rows 0 to 2 are written.
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next(), ++row) {
        Grid().SetCells(0, row, ShortDateOf(*rows, kDataDate));
        Grid().SetCells(1, row, rows->FieldByName(kName).AsString());
    }
}

void TfrmMeasurementMini::LoadItems(TZVMeasurementData& module, int fit)
{
    const FacadeDataSet newest = FacadeProxy::Call(module.Session(), MeasurementFacade::GetLatestMeasurements, PartyPatientID(),
                                                   Party()->JournalTypeID(), 1);
    if (newest->IsEmpty())
        return;
    newest->First();
    // The local rows owns the sets; items is only a reference into it.
    TMeasurementRows rows = module.LoadMeasurement(newest->FieldByName(kDataRowID).AsInteger());
    DataSet& items = *rows.items;
    items.SetSort(QStringLiteral("SortOrder ASC"));
    int row = 0;
    for (items.First(); !items.Eof() && row <= fit; items.Next(), ++row) {
        const QDateTime itemDate = items.FieldByName(kItemDate).AsDateTime();
        Grid().SetCells(0, row, DateToShortStr(false, itemDate));
        Grid().SetCells(1, row, MeasurementItemTexts::ShortTimeOf(itemDate));
        Grid().SetCells(
            2, row, MeasurementItemTexts::MarkedTermName(items) + u' ' + MeasurementItemTexts::MiniValue(items, *rows.values));
        if (items.FieldByName(kDeviation).AsBoolean())
            Grid().GetCell(2, row).SetFontColor(MeasurementItemTexts::DeviationColor());
    }
}

bool RegisterMeasurementMini()
{
    // The module looks the maker up when it makes a panel, so this may run before or after the
    // module is created.
    TModuleMiniMaker<TZVMeasurementData>::Set(
        [](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return new TfrmMeasurementMini(owner, bus); });
    return true;
}

} // namespace qor
