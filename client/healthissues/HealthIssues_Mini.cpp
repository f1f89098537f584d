/*
 * Fills a small grid with health issues, choosing the rows by the kind of container the party has.
 * LoadData clears the grid, measures how many rows fit and hands that number to one of two
 * writers. A casebook gives date, register and name; a user container gives date, code number,
 * patient name, list name and name.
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

// The five widths match the five columns of the unit rows; casebook rows use the first three.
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
    // Cleared before the party is looked at, so a missing party or another container type leaves
    // an empty grid and no old rows.
    Grid().ClearGrid();
    const TZVParty* party = Party();
    if (!party)
        return;
    const int fit = Grid().CalcVisibleRows();
    if (party->GetContainerType() == ContainerType::ctCasebook)
        WriteCasebookRows(fit);
    else if (party->GetContainerType() == ContainerType::ctUser)
        WriteUnitRows(fit);
}

// One row more than fit, so that "more..." shows while there are more.
void TfrmHealthIssuesMini::WriteCasebookRows(int fit)
{
    TZVHealthIssuesData& module = HealthIssuesModuleOf(*this);
    const std::unique_ptr<DataSet> rows = module.MiniRows(fit + 1);
    const std::unique_ptr<DataSet> registers = module.Registers();
    int row = 0;
    // With a fit of 4, rows 0 to 4 are written, five at most. A discontinued record is passed over
    // without advancing row, so the grid gets no gaps.
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next()) {
        if (HealthIssueRows::IsDiscontinued(*rows))
            continue;
        Grid().SetCells(0, row, ShortDateOf(*rows, QStringLiteral("DataDate")));
        Grid().SetCells(1, row, RegisterName(*registers, *rows));
        Grid().SetCells(2, row, rows->FieldByName(kName).AsString());
        ++row;
    }
}

void TfrmHealthIssuesMini::WriteUnitRows(int fit)
{
    const std::unique_ptr<DataSet> rows = HealthIssuesModuleOf(*this).UnitMiniRows(fit + 1);
    int row = 0;
    // Here row advances with each record, as none is passed over.
    for (rows->First(); !rows->Eof() && row <= fit; rows->Next(), ++row) {
        Grid().SetCells(0, row, ShortDateOf(*rows, QStringLiteral("DataDate")));
        // Column 0 holds the date, so the four fields land in columns 1 to 4 in the order listed.
        int column = 1;
        for (const QString& field : {kCodeNumber, kPatientName, kListName, kName})
            Grid().SetCells(column++, row, rows->FieldByName(field).AsString());
    }
}

} // namespace qor
