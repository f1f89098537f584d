/*
 * Fills a small two-column grid with the patient's current prescriptions and opens the module's
 * overview on request. Loading, refreshing and bus messages about changed rows all end in Fill,
 * which rebuilds the grid from the server and keeps no rows between calls. ShowsInPrescMini
 * decides row by row what counts as current. The registration function installs both this panel
 * and the overview frame.
 */
#include "Presc_Mini.h"

#include "Presc_OverView.h"

#include "BusMessages.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "PrescFacade.h"
#include "Presc_Data.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace PrescFacade::Fields;

} // namespace

// The end date is exclusive: a row ending today is already out, one ending tomorrow is still in. A
// dose change or cancellation rules the row out whatever its date, even one that lies ahead.
bool ShowsInPrescMini(const DataSet& row, const QDate& today)
{
    if (!row.FieldByName(kDoseChangedDate).IsNull() || !row.FieldByName(kCanceledDate).IsNull())
        return false;
    return row.FieldByName(kEndDate).IsNull() || row.FieldByName(kEndDate).AsDateTime().date() > today;
}

TfrmPrescMini::TfrmPrescMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    SetCaption(tr("Current medication"));
    SetEnabledMark(true);
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetMoreText(QStringLiteral("more..."));
    m_grid->SetColCount(2);
    m_grid->SetColWidth(0, 70);
    m_grid->SetColWidth(1, 350);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmPrescMini::LoadData()
{
    TZVMiniFrame::LoadData();
    Fill();
}

void TfrmPrescMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Fill();
}

QString TfrmPrescMini::GetNewCaption() const
{
    return tr("prescription");
}

void TfrmPrescMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miPresc));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmPrescMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    const bool rowsChanged = msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED;
    // Messages from other modules are ignored, since their rows do not appear here. One refill
    // covers any number of queued row changes, so the queue is cleared after it.
    if (rowsChanged && senderModuleID == TModuleID::miPresc) {
        Fill();
        ClearMessageQueue();
    }
}

void TfrmPrescMini::Fill()
{
    // Clearing comes before the party check, so a panel that has lost its party ends up empty
    // instead of showing the previous patient's drugs.
    m_grid->ClearGrid();
    IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    if (!frameData)
        return;
    const int fits = m_grid->CalcVisibleRows();
    const std::unique_ptr<DataSet> rows =
        FacadeProxy::Call(FacadeSession{frameData->ServerName(), frameData->Ticket(), frameData->UnitID()},
                          PrescFacade::GetLatestPrescriptions, Party()->Patient().ID(), Party()->JournalTypeID(), fits + 1);
    rows->SetSort(QStringLiteral("DataDate DESC"));
    const QDate today = Today();
    int row = 0;
    // Up to fits + 1 rows are written, hence the <=: with room for 5, the server is asked for 6
    // and the loop may fill rows 0 to 5. The counter moves only for rows that are shown, so
    // skipped ones leave no gaps.
    for (rows->First(); !rows->Eof() && row <= fits; rows->Next()) {
        if (!ShowsInPrescMini(*rows, today))
            continue;
        m_grid->SetCells(0, row, QLocale().toString(rows->FieldByName(kDataDate).AsDateTime().date(), QLocale::ShortFormat));
        m_grid->SetCells(1, row, rows->FieldByName(kName).AsString() + QStringLiteral(", ") +
                                     rows->FieldByName(kDosage).AsString());
        ++row;
    }
}

bool RegisterPrescOverviewFrames()
{
    PrescMiniMaker::Set([](QWidget* owner, TZVBusDispatcher& bus) -> QWidget* { return new TfrmPrescMini(owner, bus); });
    PrescFrameMakers::Set(TPrescFrame::OverView,
                       [](TZVPrescData&, QWidget* owner, const TZVOpenModuleCommand&) -> QWidget* {
                           return new TfrmPrescOverView(owner);
                       });
    return true;
}

} // namespace qor
