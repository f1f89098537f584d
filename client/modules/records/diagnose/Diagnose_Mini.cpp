/*
 * Fills a mini panel with the patient's latest diagnoses, either in the frame's own grid or as two
 * captioned groups. LoadData clears the old content, picks the path by variant and asks the facade
 * for diagnoses and complements through LoadLatest. FillSingle and BuildGroups both pass the
 * result to FillGrid, which interleaves the two datasets; they differ in where the row limit comes
 * from. Column order is fixed by TMiniColumn, and both width tables have to follow it.
 */
#include "Diagnose_Mini.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DiagnoseFacade.h"
#include "DiagnoseListRows.h"
#include "DynamicMiniModuleGrid.h"
#include "FacadeProxy.h"
#include "OverviewRows.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

namespace qor {

namespace {

using namespace DiagnoseFacade::Fields;

enum TMiniColumn { colDate, colCode, colName, colSince, colInit, colComment };

// Indexed by TMiniColumn. Contact rows give the since column width 0; chronic rows narrow the date
// column to 1 and give since 75 instead.
constexpr int kContactWidths[TfrmDiagnoseMini::kColumnCount] = {70, 50, 184, 0, 25, 300};
constexpr int kChronicWidths[TfrmDiagnoseMini::kColumnCount] = {1, 50, 177, 75, 25, 300};
const QString kChronicIndent = QStringLiteral("  ");

void SetupColumns(TZVMiniStringGrid& grid, bool chronic)
{
    grid.SetColCount(TfrmDiagnoseMini::kColumnCount);
    for (int column = 0; column < TfrmDiagnoseMini::kColumnCount; ++column)
        grid.SetColWidth(column, chronic ? kChronicWidths[column] : kContactWidths[column]);
}

void FillDiagnoseRow(TZVMiniStringGrid& grid, int row, const DataSet& diagnose)
{
    grid.SetCells(colDate, row, ShortDateOf(diagnose, QStringLiteral("DataDate")));
    grid.SetCells(colCode, row, diagnose.FieldByName(kCode).AsString());
    grid.SetCells(colName, row, diagnose.FieldByName(kName).AsString());
    grid.SetCells(colSince, row, DiagnoseListRows::SinceText(diagnose));
    grid.SetCells(colInit, row, InitialsOfUser(diagnose.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    grid.SetCells(colComment, row, DiagnoseListRows::OneLineComment(diagnose));
}

// Sets code and name alone, so the row's other cells must already be empty. LoadData clears the
// frame's grid for this, and BuildGroups fills newly made grids.
void FillComplementRow(TZVMiniStringGrid& grid, int row, const QString& indent, const DataSet& complement)
{
    grid.SetCells(colCode, row, indent + complement.FieldByName(kCode).AsString());
    grid.SetCells(colName, row, indent + complement.FieldByName(kName).AsString());
}

// The diagnoses, newest first, each followed by its complements, until more rows than limit are
// filled: a cut list thus holds a row past what the grid shows.
void FillGrid(TZVMiniStringGrid& grid, DataSet& diagnoses, const QString& indent, int limit, DataSet& complements)
{
    diagnoses.SetSort(QStringLiteral("DataDate DESC"));
    // row is the index last filled, so row + 1 is the number of rows. With limit 5, a diagnosis
    // with three complements takes rows 0 to 3, the next diagnosis row 4, and its first complement
    // row 5: 5 < 6 ends the fill with six rows.
    int row = -1;
    for (diagnoses.First(); !diagnoses.Eof(); diagnoses.Next()) {
        FillDiagnoseRow(grid, ++row, diagnoses);
        bool cut = false;
        DiagnoseListRows::ForEachComplement(complements, DiagnoseListRows::DataRowID(diagnoses), [&](const DataSet& complement) {
            FillComplementRow(grid, ++row, indent, complement);
            cut = limit < row + 1;
            return !cut;
        });
        if (cut || limit < row + 1)
            return;
    }
}

} // namespace

struct TfrmDiagnoseMini::TLatest {
    FacadeDataSet diagnoses;
    FacadeDataSet complements;

    // Complements take a grid line like diagnoses do, so both count when the lines are shared out.
    int Count() const { return diagnoses->RecordCount() + complements->RecordCount(); }
};

TfrmDiagnoseMini::TfrmDiagnoseMini(QWidget* owner, TDiagnoseMiniVariant variant, TZVBusDispatcher& bus)
    : TZVListMiniFrame(owner, bus, TModuleID::miDiagnose, tr("Diagnosis"), QStringLiteral("grdData"),
                       QList<int>(std::begin(kContactWidths), std::end(kContactWidths))),
      m_variant(variant)
{
    resize(506, 208);
}

QString TfrmDiagnoseMini::GetNewCaption() const
{
    return tr("diagnose");
}

TfrmDiagnoseMini::TLatest TfrmDiagnoseMini::LoadLatest(bool chronic, int maxRows) const
{
    auto [diagnoses, complements] = FacadeProxy::Call(DiagnoseModuleOf(*this).Session(), DiagnoseFacade::GetLatestDiagnoses,
                                                      PartyPatientID(), Party()->JournalTypeID(), maxRows, chronic);
    return {std::move(diagnoses), std::move(complements)};
}

void TfrmDiagnoseMini::LoadData()
{
    // Cleared before the party test, so a panel without a party shows no rows of an earlier
    // patient.
    Grid().ClearGrid();
    if (!Party())
        return;
    // With 8 visible rows 9 diagnoses are asked for, while FillSingle passes 8 as the limit; the
    // ninth row is what reveals a cut list.
    const int maxRows = Grid().CalcVisibleRows() + 1;
    switch (m_variant) {
    case TDiagnoseMiniVariant::Contact:
        SetCaption(tr("Contact diagnoses"));
        FillSingle(false, maxRows);
        break;
    case TDiagnoseMiniVariant::Chronic:
        SetCaption(tr("Chronic diagnoses"));
        FillSingle(true, maxRows);
        break;
    case TDiagnoseMiniVariant::Combined:
        Grid().hide();
        BuildGroups(maxRows);
        break;
    }
}

void TfrmDiagnoseMini::FillSingle(bool chronic, int maxRows)
{
    const TLatest latest = LoadLatest(chronic, maxRows);
    SetupColumns(Grid(), chronic);
    FillGrid(Grid(), *latest.diagnoses, chronic ? kChronicIndent : QString(), Grid().CalcVisibleRows(), *latest.complements);
}

void TfrmDiagnoseMini::BuildGroups(int maxRows)
{
    // Made at the first combined load and reused later; as a child of this frame it is deleted
    // with it. Clear removes the groups of the previous load.
    if (!m_groupGrid) {
        m_groupGrid = new TZVDynamicMiniModuleGrid(this);
        m_groupGrid->SetItemsParent(this);
    }
    m_groupGrid->Clear();
    const struct {
        QString caption;
        bool chronic;
        TLatest latest;
    } groups[] = {
        {tr("Chronic diagnoses"), true, LoadLatest(true, maxRows)},
        {tr("Contact diagnoses"), false, LoadLatest(false, maxRows)},
    };
    // Both groups have to be loaded before this, since the split depends on both counts. An empty
    // group is skipped below, but allot keeps its place, so index fits both arrays.
    const QList<int> allot = TZVDynamicMiniModuleGrid::AllotRows({groups[0].latest.Count(), groups[1].latest.Count()}, height());
    for (int index = 0; index < 2; ++index) {
        const auto& group = groups[index];
        if (group.latest.Count() == 0)
            continue;
        auto* item = new TZVGridItem(m_groupGrid);
        SetupColumns(item->Grid(), group.chronic);
        item->SetCaption(group.caption);
        FillGrid(item->Grid(), *group.latest.diagnoses, group.chronic ? kChronicIndent : QString(), allot[index],
                 *group.latest.complements);
        item->SetShownRows(allot[index]);
        m_groupGrid->AddItem(item);
    }
}

} // namespace qor
