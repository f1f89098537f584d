/*
 * Shows dictations in a small grid, in one of three variants chosen by Params(): counts per
 * casebook type for started or for untranscribed dictations, or the latest dictations of the
 * party's casebook. Loading, refreshing and bus messages about changed dictation rows all lead to
 * Fill, which clears the grid and reads everything again from the facade. Nothing is cached
 * between fills.
 */
#include "Dictate_Mini.h"

#include "BusMessages.h"
#include "DataRowFacade.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DictateCodes.h"
#include "DictateFacade.h"
#include "Dictate_Data.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"
#include "ZVPerson.h"

#include <QLocale>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DictateFacade::Fields;

const DataRowOperations kRows(DictateFacade::kCoClass);

} // namespace

TfrmDictateMini::TfrmDictateMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    SetCaption(tr("Dictations"));
    SetMessageFlags(kBusDeliverWhilePartyInactive);
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetMoreText(QStringLiteral("more..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmDictateMini::LoadData()
{
    TZVMiniFrame::LoadData();
    Fill();
}

void TfrmDictateMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Fill();
}

void TfrmDictateMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(DictateFacade::kDictateModuleID);
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmDictateMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    const bool rowsChanged = msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED;
    // Other modules post the same row messages, so the sender is checked too. One refill reads the
    // current state, which is why the message queue is cleared after it.
    if (rowsChanged && senderModuleID == TModuleID::miDictate) {
        Fill();
        ClearMessageQueue();
    }
}

void TfrmDictateMini::Fill()
{
    // Clearing comes before the party check, so a frame that has lost its party shows an empty
    // grid and not the old rows.
    m_grid->ClearGrid();
    if (!Party())
        return;
    if (Params() == kCasebookVariant) {
        m_grid->SetColumnWidths({110, 60, 40, 30, 130});
        FillLatest();
    } else {
        m_grid->SetColumnWidths({100, 60});
        // Any variant other than the casebook's and the untranscribed one shows the started
        // dictations.
        FillCounts(Params() == kUntranscribedVariant ? DictateCodes::kCompleted : DictateCodes::kStarted);
    }
}

void TfrmDictateMini::FillCounts(const QString& status)
{
    SetCaption(status == DictateCodes::kStarted ? tr("Started dictations") : tr("Untranscribed dictations"));
    const FacadeSession session = DictateSession(Party());
    auto counts = FacadeProxy::Call(session, DictateFacade::CountDictationsByCasebookType, session.unitId, status);
    const int visible = m_grid->CalcVisibleRows();
    int row = 0;
    // The bound includes the row with index visible: with 4 visible rows, indexes 0 to 4 are
    // written, at most five.
    for (counts->First(); !counts->Eof() && row <= visible; counts->Next(), ++row) {
        m_grid->SetCells(0, row, counts->FieldByName(kJournalname).AsString());
        m_grid->SetCells(1, row, counts->FieldByName(kCountByJournal).AsString());
    }
}

void TfrmDictateMini::FillLatest()
{
    SetCaption(tr("Dictation"));
    const FacadeSession session = DictateSession(Party());
    const int visible = m_grid->CalcVisibleRows();
    // One row more than fits is requested, matching the loop below, which writes up to index
    // visible.
    auto rows = FacadeProxy::Call(session, kRows.GetMiniDataRows, PartyPatientID(), Party()->JournalTypeID(), visible + 1);
    // The sort works on the rows already fetched: it puts the newest on top but does not affect
    // which rows the server returned.
    rows->SetSort(QStringLiteral("DataDate DESC"));
    TZVFrameData* frameData = FrameData();
    int row = 0;
    for (rows->First(); !rows->Eof() && row <= visible; rows->Next(), ++row) {
        const QDateTime date = rows->FieldByName(QStringLiteral("DataDate")).AsDateTime();
        m_grid->SetCells(0, row, DateToShortStr(rows->FieldByName(QStringLiteral("UseTime")).AsBoolean(), date));
        const QString name = rows->FieldByName(kName).AsString();
        m_grid->SetCells(1, row, name);
        FitNameColumn(name);
        m_grid->SetCells(2, row, DictateCodes::DurationText(rows->FieldByName(kDuration).AsInteger()));
        const int owner = rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger();
        // Without frame data the owner's initials stay blank and the rest of the row is still
        // shown.
        m_grid->SetCells(3, row, frameData ? frameData->GetUserByDataID(owner).Initial() : QString());
        m_grid->SetCells(4, row, DictateCodes::StatusText(rows->FieldByName(kStatus).AsString()));
    }
}

// A name wider than its column widens the column to show it.
void TfrmDictateMini::FitNameColumn(const QString& name)
{
    // The column only grows: from the 60 set by Fill, a name needing 75 with its margin makes it
    // 75, and a shorter name after it leaves it there. The next Fill starts from 60 again.
    const int wanted = m_grid->fontMetrics().horizontalAdvance(name) + kNameMargin;
    if (m_grid->columnWidth(1) < wanted)
        m_grid->SetColWidth(1, wanted);
}

} // namespace qor
