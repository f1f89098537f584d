/*
 * Fills a small grid with the newest health issues, taking them from one of two sources by the
 * container type of the party. Both loaders give LoadNewestRows a date field, a function that
 * fetches the rows and one that writes a grid line; the casebook loader adds a filter.
 */
#include "HealthIssues_Mini.h"

#include "AdminHealthIssuesFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HealthIssueFacade.h"
#include "HealthIssueRows.h"
#include "HealthIssues_Data.h"
#include "OverviewRows.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace HealthIssueFacade::Fields;

} // namespace

TfrmHealthIssuesMini::TfrmHealthIssuesMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVGridMiniFrame(owner, QStringLiteral("grdData"), {70, 90, 100, 100, 100}, bus)
{
    SetCaption(tr("Health issue"));
    SetModuleId(TModuleID::miHealthIssue);
    SetEnabledMark(true);
    resize(kDefaultSize);
}

void TfrmHealthIssuesMini::LoadData()
{
    // Without a party, or with another container type, the grid is cleared so that no lines of an
    // earlier party stay behind.
    const TZVParty* party = Party();
    if (party && party->GetContainerType() == ContainerType::ctUser)
        LoadUnitRows();
    else if (party && party->GetContainerType() == ContainerType::ctCasebook)
        LoadCasebookRows();
    else
        Grid().ClearGrid();
}

// Every issue of the casebook is fetched: the discontinued ones among the newest would otherwise
// leave lines empty that older issues could fill.
void TfrmHealthIssuesMini::LoadCasebookRows()
{
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    const std::unique_ptr<DataSet> registers = module.Registers();
    // The functions hold references to the local module and registers, so they must have run
    // before this method returns.
    LoadNewestRows(
        QStringLiteral("DataDate"), [&module](const TZVParty&, int) { return module.Facade().GetDataRows(); },
        [&registers](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(0, row, ShortDateOf(record, QStringLiteral("DataDate")));
            grid.SetCells(1, row, RegisterName(*registers, record));
            grid.SetCells(2, row, record.FieldByName(kName).AsString());
        },
        [](const DataSet& record) { return !HealthIssueRows::IsDiscontinued(record); });
}

void TfrmHealthIssuesMini::LoadUnitRows()
{
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    // The number of lines wanted goes into the query here, as no row is filtered out afterwards.
    LoadNewestRows(
        QStringLiteral("DataDate"), [&module](const TZVParty&, int wanted) { return module.UnitMiniRows(wanted); },
        [](TZVMiniStringGrid& grid, int row, const DataSet& record) {
            grid.SetCells(0, row, ShortDateOf(record, QStringLiteral("DataDate")));
            // The fields fill columns 1 to 4 in the order listed: code number in 1, patient in 2,
            // register in 3, issue name in 4.
            int column = 1;
            for (const QString& field : {kCodeNumber, kPatientName, kListName, kName})
                grid.SetCells(column++, row, record.FieldByName(field).AsString());
        });
}

} // namespace qor
