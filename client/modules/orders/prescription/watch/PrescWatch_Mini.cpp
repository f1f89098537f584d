/*
 * Shows the unit's waiting rows in a two-column grid, a bold total first and then a count per
 * pharmacy. LoadData, RefreshData and matching bus messages all end in Fill, which clears the grid
 * and asks the facade again, so no counts are kept between fills. Activating the panel sends the
 * watch module's overview command.
 */
#include "PrescWatch_Mini.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "PrescSVWatchFacade.h"
#include "ZVColorGrid.h"
#include "ZVFrameData.h"

#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescSVWatchFacade::Fields;

constexpr TBusFlags kMiniBusFlags = kBusDeliverWhilePartyInactive | kBusAcceptOtherChanged | kBusAcceptOtherAdded |
                                    kBusAcceptOtherDeleted;

// The watch module itself belongs here, since rows called in from the overview are posted as
// deleted with that module as sender.
bool IsWatchedModule(TModuleID module)
{
    return module == TModuleID::miPrescription || module == TModuleID::miAidProvisions || module == TModuleID::miPrescWatch;
}

} // namespace

TfrmPrescWatchMini::TfrmPrescWatchMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniColorGrid(this))
{
    SetCaption(tr("Telephone prescriptions (SV)"));
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetMoreText(QStringLiteral("mer..."));
    m_grid->SetColCount(2);
    m_grid->SetColWidth(0, 220);
    m_grid->SetColWidth(1, 40);
    m_grid->SetDefaultRowHeight(16);
    resize(401, 134);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmPrescWatchMini::LoadData()
{
    TZVMiniFrame::LoadData();
    SetMessageFlags(kMiniBusFlags);
    Fill();
}

void TfrmPrescWatchMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Fill();
}

void TfrmPrescWatchMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPrescWatch));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmPrescWatchMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    const bool rowsChanged = msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED;
    if (rowsChanged && IsWatchedModule(senderModuleID)) {
        Fill();
        // Fill has just read the current counts, so messages still queued would only repeat the
        // same work.
        ClearMessageQueue();
    }
}

// Appends at the end, so the order of calls is the order shown; Fill adds the total before the
// pharmacies.
void TfrmPrescWatchMini::AddRow(const QString& name, int count, bool bold)
{
    const int row = m_grid->RowCount();
    m_grid->SetRowCount(row + 1);
    m_grid->GetCell(0, row).SetText(name);
    m_grid->GetCell(1, row).SetText(QString::number(count));
    if (bold) {
        for (int column = 0; column < 2; ++column) {
            QFont font = m_grid->GetCell(column, row).GetFont();
            font.setBold(true);
            m_grid->GetCell(column, row).SetFont(font);
        }
    }
}

void TfrmPrescWatchMini::Fill()
{
    m_grid->ClearGrid();
    TZVFrameData& frameData = SessionFrameData();
    auto counts = FacadeProxy::Call({frameData.ServerName(), frameData.Ticket()}, PrescSVWatchFacade::GetPharmacyCounts,
                                    frameData.UnitID());
    // The sum runs over all pharmacies before any row is added, so the total also counts those
    // that find no room below.
    int total = 0;
    for (counts->First(); !counts->Eof(); counts->Next())
        total += counts->FieldByName(kCount).AsInteger();
    AddRow(tr("Total"), total, true);
    const int visibleRows = m_grid->CalcVisibleRows();
    // The data set is walked a second time. Rows are added while the count is at most visibleRows:
    // with 5 visible rows and enough pharmacies the grid ends at 6 rows, the total included.
    for (counts->First(); !counts->Eof() && m_grid->RowCount() <= visibleRows; counts->Next()) {
        const QString name = counts->FieldByName(kName).AsString();
        AddRow(name.isEmpty() ? tr("No pharmacy choosen") : name, counts->FieldByName(kCount).AsInteger(), false);
    }
    m_grid->Repaint();
}

} // namespace qor
