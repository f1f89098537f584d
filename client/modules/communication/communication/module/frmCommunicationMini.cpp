/*
 * Shows a short message summary in a two-column grid: the unit's unprocessed incoming messages or
 * its unsent outgoing ones, as the parameter text decides. Loading, refreshing and row events all
 * end in Reload, which clears the grid and runs one of the two summary methods. Each of those
 * walks its data set once, adding up totals and collecting a text pair per message type. The
 * header is written first and the kind rows after it, because the rows start at grid row 1.
 */
#include "frmCommunicationMini.h"

#include "Captions.h"
#include "Clock.h"
#include "CommunicationCalls.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ZVColorGrid.h"

#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

// These are parameter texts, compared in ShowsOutbox and sent along by OpenOverview, so they stay
// untranslated; the captions shown to the user go through tr() separately.
const QString kOutbox = QStringLiteral("Outbox");
const QString kInbox = QStringLiteral("Inbox");

} // namespace

TfrmCommunicationMini::TfrmCommunicationMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniColorGrid(this))
{
    SetModuleId(TModuleID::miCommunication);
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetColCount(2);
    m_grid->SetColWidth(0, 185);
    m_grid->SetColWidth(1, 130);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

bool TfrmCommunicationMini::ShowsOutbox() const
{
    // The match is exact and case-sensitive, so an empty text or "outbox" selects the inbox.
    return Params() == kOutbox;
}

void TfrmCommunicationMini::LoadData()
{
    // The caption is set only on loading; a refresh or a row event leaves it as it is.
    SetCaption(ShowsOutbox() ? tr("Outbox") : tr("Inbox"));
    Reload();
}

void TfrmCommunicationMini::RefreshData()
{
    Reload();
}

void TfrmCommunicationMini::Reload()
{
    m_grid->ClearGrid();
    if (ShowsOutbox())
        ShowOutboxSummary();
    else
        ShowInboxSummary();
}

void TfrmCommunicationMini::SetHeader(const QString& left, const QString& right)
{
    // Row 0 must exist before its cells are fetched; taking the larger count adds it without
    // dropping rows already there.
    m_grid->SetRowCount(std::max(m_grid->RowCount(), 1));
    for (const auto& [column, text] : {std::pair{0, left}, {1, right}}) {
        TZVCell& cell = m_grid->GetCell(column, 0);
        cell.SetText(text);
        QFont bold = cell.GetFont();
        bold.setBold(true);
        cell.SetFont(bold);
    }
}

void TfrmCommunicationMini::AddKindRows(const QList<std::pair<QString, QString>>& rows)
{
    // One visible row is reserved for the header. With 6 visible rows and 8 kinds, 5 kinds are
    // listed and 3 left out, though the header's totals still count them. A panel too low for a
    // single row gives 0, not a negative count.
    const int fitting = std::max(m_grid->CalcVisibleRows() - 1, 0);
    const int count = std::min(int(rows.size()), fitting);
    m_grid->SetRowCount(1 + count);
    for (int i = 0; i < count; ++i) {
        m_grid->GetCell(0, i + 1).SetText(QStringLiteral("  ") + rows[i].first);
        m_grid->GetCell(1, i + 1).SetText(rows[i].second);
    }
}

void TfrmCommunicationMini::ShowInboxSummary()
{
    auto summary = CallCommunication(CommunicationFacade::GetInboxSummary, SessionFrameData().UnitID(), QStringLiteral("U"));
    if (summary->IsEmpty()) {
        SetHeader(tr("Unprocessed:") + QStringLiteral(" 0"), QString());
        return;
    }
    int total = 0;
    int today = 0;
    // Starting from the present time means the date shown is no later than now, whatever the rows
    // hold.
    QDateTime oldest = Now();
    QList<std::pair<QString, QString>> kinds;
    for (summary->First(); !summary->Eof(); summary->Next()) {
        const int count = summary->FieldByName(QStringLiteral("CountTotal")).AsInteger();
        const int createdToday = summary->FieldByName(QStringLiteral("CreatedToday")).AsInteger();
        total += count;
        today += createdToday;
        oldest = std::min(oldest, summary->FieldByName(QStringLiteral("FirstCreated")).AsDateTime());
        // The pair is the kind's total with today's share in brackets: 5 messages, 2 of them from
        // today, give "5 (2)".
        kinds.append({GetMessageTypeCaption(summary->FieldByName(QStringLiteral("MsgType")).AsString()) + u':',
                      QStringLiteral("%1 (%2)").arg(count).arg(createdToday)});
    }
    // Each arg() fills only its own literal, as it binds before the plus signs. Totals of 8 and 2
    // give "Unprocessed: 8 (Today: 2)" when untranslated.
    SetHeader(tr("Unprocessed:") + QStringLiteral(" %1 (").arg(total) + tr("Today:") + QStringLiteral(" %1)").arg(today),
              tr("Oldest:") + u' ' + DateToShortStr(false, QDateTime(oldest.date(), QTime(0, 0))));
    AddKindRows(kinds);
}

void TfrmCommunicationMini::ShowOutboxSummary()
{
    auto summary = CallCommunication(CommunicationFacade::GetOutboxSummary, SessionFrameData().UnitID());
    if (summary->IsEmpty()) {
        SetHeader(tr("Not sent") + QStringLiteral(" 0"), QString());
        return;
    }
    int total = 0;
    int mine = 0;
    // Left invalid so that the first row's date is taken as it is; later rows can only move it
    // back.
    QDateTime first;
    QList<std::pair<QString, QString>> kinds;
    for (summary->First(); !summary->Eof(); summary->Next()) {
        const int notSent = summary->FieldByName(QStringLiteral("NotSentTotal")).AsInteger();
        const int notSentUser = summary->FieldByName(QStringLiteral("NotSentUser")).AsInteger();
        total += notSent;
        mine += notSentUser;
        const QDateTime created = summary->FieldByName(QStringLiteral("FirstCreated")).AsDateTime();
        first = first.isValid() ? std::min(first, created) : created;
        kinds.append({GetMessageTypeCaption(summary->FieldByName(QStringLiteral("MsgType")).AsString()) + u':',
                      QStringLiteral("%1 (%2)").arg(notSent).arg(notSentUser)});
    }
    SetHeader(tr("Not sent") + QStringLiteral(" %1 (").arg(total) + tr("Mine") + QStringLiteral(" %1)").arg(mine),
              tr("Oldest:") + u' ' + DateTimeToStr(QDateTime(first.date(), QTime(0, 0))));
    AddKindRows(kinds);
}

void TfrmCommunicationMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miCommunication));
    command.SetCommand(TModuleCommand::mcOverView);
    // The list is told which side to show by the same texts this panel reads from its own
    // parameters.
    command.ParamCommand().SetParamsText(ShowsOutbox() ? kOutbox : kInbox);
    ExecuteCommand(this, command.ToString());
}

void TfrmCommunicationMini::DoDataRowChanged(TModuleID, int)
{
    // Sender and row id are ignored: the summary is fetched again as a whole, not adjusted for one
    // row.
    Reload();
    ClearMessageQueue();
}

void TfrmCommunicationMini::DoDataRowAdded(TModuleID, int)
{
    Reload();
    ClearMessageQueue();
}

void TfrmCommunicationMini::DoDataRowDeleted(TModuleID, int)
{
    Reload();
    ClearMessageQueue();
}

} // namespace qor
