/*
 * Shows the number of entries waiting for a signature in three stacked grids that share the height
 * of the panel. Loading, refreshing and a module notification all end in Reload, which fetches the
 * counts, fills the grids and keeps the rows each needs in m_rowCounts. FitSections turns those
 * and the current height into grid heights; a resize runs it again without a new fetch.
 */
#include "Attestation_Mini.h"

#include "AttestationFacade.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVPerson.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>
#include <numeric>

namespace qor {

namespace {

using namespace AttestationFacade;
using namespace AttestationFacade::Fields;

// The values index m_headers, m_grids and m_rowCounts, so the section table in the constructor and
// the counts given to AllotAttestationRows must keep this order.
enum TSection { secOwn = 0, secSignFor = 1, secContrasign = 2 };

QString DatePart(const Field& field)
{
    return field.IsNull() ? QString() : DateToShortStr(false, field.AsDateTime());
}

// Whether the section has more rows than at least one of the other two.
bool LargerThanAnother(const QList<int>& rows, int section)
{
    for (int other = 0; other < rows.size(); ++other)
        if (other != section && rows[section] > rows[other])
            return true;
    return false;
}

} // namespace

// Takes away one row at a time until the rest fits. With counts {4, 1, 5} and room for 7, the
// contrasign section gives up three rows, since it stays larger than the single "Sign for" row,
// and the result is {4, 1, 2}.
QList<int> AllotAttestationRows(const QList<int>& counts, int rowsThatFit)
{
    QList<int> rows = counts;
    const int total = std::accumulate(rows.cbegin(), rows.cend(), 0);
    if (total <= rowsThatFit)
        return rows;
    // The room can be tiny or even negative in a low panel; the floor of three stops the loop in
    // time.
    const int wanted = std::max(rowsThatFit, 3);
    for (int left = total; left > wanted; --left) {
        // Used when no section is larger than another, so all are equal. As more than three rows
        // are left, each then has at least two, and no count can fall below zero.
        int from = secContrasign;
        for (const int section : {secContrasign, secSignFor, secOwn})
            if (LargerThanAnother(rows, section)) {
                from = section;
                break;
            }
        --rows[from];
    }
    return rows;
}

TfrmAttestationMini::TfrmAttestationMini(QWidget* owner, TZVBusDispatcher& bus) : TZVMiniFrame(owner, bus)
{
    SetCaption(tr("Attestations"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const struct {
        const char* grid;
        const char* header;
    } sections[] = {{"grdSign", "My own records to sign"}, {"grdDelegated", "Sign for"}, {"grdCounter", "Contrasign for"}};
    for (const auto& section : sections) {
        auto* header = new QLabel(tr(section.header), this);
        header->setFixedHeight(kHeaderHeight);
        auto* grid = new TZVMiniStringGrid(this);
        grid->setObjectName(QString::fromLatin1(section.grid));
        grid->SetDefaultRowHeight(kRowHeight);
        grid->SetMoreText(QStringLiteral("more..."));
        // The layout gives an ignored height none at all, below the fixed height of its rows.
        grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        layout->addWidget(header);
        layout->addWidget(grid);
        m_headers << header;
        m_grids << grid;
    }
    // Takes up the height the grids leave over, so the sections stay together at the top.
    layout->addStretch();
    resize(380, 265);
}

void TfrmAttestationMini::LoadData()
{
    TZVMiniFrame::LoadData();
    Reload();
}

void TfrmAttestationMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Reload();
}

// The value is not looked at: each notification fetches all three counts again.
void TfrmAttestationMini::DoModuleNotify(int value)
{
    TZVMiniFrame::DoModuleNotify(value);
    Reload();
}

void TfrmAttestationMini::Reload()
{
    for (TZVMiniStringGrid* grid : m_grids)
        grid->ClearGrid();
    const FacadeSession session = SessionFrameData().Facade();
    const FacadeDataSet own = FacadeProxy::Call(session, GetOwnCounts);
    const FacadeDataSet signFor = FacadeProxy::Call(session, GetSignForCounts);
    const FacadeDataSet contrasign = FacadeProxy::Call(session, GetContrasignCounts);

    TZVMiniStringGrid& ownGrid = *m_grids[secOwn];
    ownGrid.SetColCount(4);
    for (const auto& [column, width] : {std::pair{0, 200}, {1, 30}, {2, 30}, {3, 30}})
        ownGrid.SetColWidth(column, width);
    // Row 0 holds the captions, so the casebook types start at row 1.
    ownGrid.SetRowCount(own->RecordCount() + 1);
    ownGrid.SetCells(1, 0, tr("Total"));
    ownGrid.SetCells(3, 0, tr("Written by others"));
    int row = 1;
    for (own->First(); !own->Eof(); own->Next(), ++row) {
        ownGrid.SetCells(0, row, own->FieldByName(kJournalTypeName).AsString());
        ownGrid.SetCells(1, row, own->FieldByName(kSignCount).AsString());
        ownGrid.SetCells(3, row, own->FieldByName(kCreatedByOther).AsString());
    }
    // Shared by the two sections that list users; these have no caption row, so their lines start
    // at 0.
    const auto fillUsers = [](TZVMiniStringGrid& grid, DataSet& counts) {
        grid.SetColCount(5);
        for (const auto& [column, width] : {std::pair{0, 200}, {1, 30}, {2, 70}, {3, 15}, {4, 70}})
            grid.SetColWidth(column, width);
        grid.SetRowCount(counts.RecordCount());
        int line = 0;
        for (counts.First(); !counts.Eof(); counts.Next(), ++line) {
            const Field& from = counts.FieldByName(kFromDate);
            const Field& to = counts.FieldByName(kToDate);
            grid.SetCells(0, line, SessionFrameData().GetUserByUserID(counts.FieldByName(kSignForID).AsInteger()).Name());
            grid.SetCells(1, line, counts.FieldByName(kSignCount).AsString());
            grid.SetCells(2, line, DatePart(from));
            // The dash is shown when either date is set, so a period open at one end can be told
            // from no period at all.
            grid.SetCells(3, line, from.IsNull() && to.IsNull() ? QString() : QStringLiteral("-"));
            grid.SetCells(4, line, DatePart(to));
        }
    };
    fillUsers(*m_grids[secSignFor], *signFor);
    fillUsers(*m_grids[secContrasign], *contrasign);
    // The own section counts its caption row, so three casebook types need 4 rows. Without any it
    // must be 0 and not 1, or FitSections would show a grid with captions only.
    m_rowCounts = {own->IsEmpty() ? 0 : own->RecordCount() + 1, signFor->RecordCount(), contrasign->RecordCount()};
    FitSections();
}

void TfrmAttestationMini::resizeEvent(QResizeEvent* event)
{
    TZVMiniFrame::resizeEvent(event);
    // A resize can arrive before the first Reload, when m_rowCounts is still empty and FitSections
    // would index past its end.
    if (!m_rowCounts.isEmpty())
        FitSections();
}

void TfrmAttestationMini::FitSections()
{
    int visible = 0;
    for (int section = 0; section < m_grids.size(); ++section) {
        // Visibility goes first, because only the headers shown take height from the rows.
        const bool shown = m_rowCounts[section] > 0;
        m_headers[section]->setVisible(shown);
        m_grids[section]->setVisible(shown);
        visible += shown ? 1 : 0;
    }
    // Rounds to the nearest row: a height of 265 with two headers leaves 219 pixels, 13.7 rows,
    // which counts as 14.
    const int fit = int(std::nearbyint(double(height() - kHeaderHeight * visible) / kRowHeight));
    const QList<int> rows = AllotAttestationRows(m_rowCounts, fit);
    for (int section = 0; section < m_grids.size(); ++section) {
        // A section that lost rows gets the height of one row beyond its share: 2 rows kept of 5
        // give 48 pixels.
        const bool lostRows = rows[section] < m_rowCounts[section];
        m_grids[section]->setFixedHeight((rows[section] + (lostRows ? 1 : 0)) * kRowHeight);
    }
}

void TfrmAttestationMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miAttestation));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

} // namespace qor
