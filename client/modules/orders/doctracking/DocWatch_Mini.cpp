/*
 * Fills a small four-column grid with counts fetched through the facade for the current party, in
 * one of two layouts picked by the panel's parameter. LoadData settles that parameter and then
 * calls Reload, and refreshes, bus messages and notify codes lead to Reload as well. Each of the
 * two loaders clears the grid and builds it anew, so no counts are kept between loads.
 * OpenOverview passes the same parameter on, which ties the variant names to the ones the overview
 * looks up.
 */
#include "DocWatch_Mini.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "DocWatch.h"
#include "DocWatchFacade.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "ZVColorGrid.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"

#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DocWatchFacade;
using namespace DocWatchFacade::Fields;

constexpr TBusFlags kMiniBusFlags = kBusIgnoreNonJournalSenders | kBusDeliverWhilePartyInactive | kBusAcceptOtherDeleted |
                                    kBusAcceptOtherAdded | kBusAcceptOtherChanged | kBusAcceptOtherSigned;

// The label stays a plain literal so that the table can be constexpr; it goes through tr() when
// its line is drawn.
struct TStatusLine {
    TStatusKind kind;
    const char* label;
};

// In the order shown; the first of each direction carries the direction's label.
constexpr TStatusLine kStatusLines[] = {
    {TStatusKind::ToEvaluate, "to evaluate:"}, {TStatusKind::ToConfirm, "to confirm:"},    {TStatusKind::ToAnswer, "to answer:"},
    {TStatusKind::Unanswered, "unanswered:"},  {TStatusKind::Unconfirmed, "unconfirmed:"},
};

// The two kinds of kStatusLines not named here, Unanswered and Unconfirmed, count as outgoing.
bool IsIncomingKind(TStatusKind kind)
{
    return kind == TStatusKind::ToEvaluate || kind == TStatusKind::ToConfirm || kind == TStatusKind::ToAnswer;
}

// The count of the field in the record of the direction; 0 without one.
int CountOf(DataSet& counts, const QString& direction, const QString& field)
{
    // Locate moves the data set to the found record, which is why the field is read after it and
    // not at all when it fails.
    return counts.Locate(kDirection, direction) ? counts.FieldByName(field).AsInteger() : 0;
}

// Zero becomes empty text, so its cell stays blank; LoadWatchCounts also uses the empty text to
// decide whether a due cell is emphasised.
QString NonZero(int count)
{
    return count > 0 ? QString::number(count) : QString();
}

void SetBold(TZVCell& cell)
{
    QFont font = cell.GetFont();
    font.setBold(true);
    cell.SetFont(font);
}

} // namespace

TfrmDocWatchMini::TfrmDocWatchMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniColorGrid(this))
{
    SetCaption(tr("Document tracking"));
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetMoreText(QStringLiteral("more..."));
    m_grid->SetColumnWidths({87, 73, 78, 74});
    resize(401, 96);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmDocWatchMini::LoadData()
{
    TZVMiniFrame::LoadData();
    SetMessageFlags(kMiniBusFlags);
    // From here on Params() is one of the two variants. This has to come before Reload, which
    // chooses by it, and OpenOverview later sends it as a parameter name.
    if (Params() != kWatchVariant && Params() != kStatusVariant)
        SetParams(kWatchVariant);
    Reload();
}

void TfrmDocWatchMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Reload();
}

void TfrmDocWatchMini::Reload()
{
    if (Params() == kStatusVariant)
        LoadStatusCounts();
    else
        LoadWatchCounts();
}

void TfrmDocWatchMini::LoadWatchCounts()
{
    SetCaption(tr("Document tracking"));
    m_grid->SetColumnWidths({87, 73, 78, 74});
    m_grid->ClearGrid();
    const FacadeSession session = PartySession(Party());
    // The watch counts are asked for the session's unit, the sign counts without a unit.
    auto watched = FacadeProxy::Call(session, GetWatchCounts, session.unitId);
    auto toSign = FacadeProxy::Call(session, GetSignCounts);
    // One heading row and one row for each of the three directions.
    m_grid->SetRowCount(4);
    for (int column = 1; column <= 3; ++column)
        m_grid->GetCol(column).Alignment = TColAlignment::Center;
    const QString headers[] = {QString(), tr("To track"), tr("Due"), tr("To sign")};
    for (int column = 0; column < 4; ++column) {
        m_grid->GetCell(column, 0).SetText(headers[column]);
        SetBold(m_grid->GetCell(column, 0));
    }
    TZVFrameData* frameData = FrameData();
    // Without frame data the colour is an invalid QColor.
    const QColor highlight = frameData ? frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor() : QColor();
    const std::pair<QString, QString> directions[] = {{kIncoming, tr("Incoming")},
                                                      {kOutgoing, tr("Outgoing")},
                                                      {kOther, tr("Other")}};
    int row = 1;
    for (const auto& [direction, label] : directions) {
        m_grid->GetCell(0, row).SetText(label);
        SetBold(m_grid->GetCell(0, row));
        m_grid->GetCell(1, row).SetText(NonZero(CountOf(*watched, direction, kWatchFromCount)));
        TZVCell& due = m_grid->GetCell(2, row);
        due.SetText(NonZero(CountOf(*watched, direction, kDoneBeforeCount)));
        // The text tells whether there is something due: a count of 3 gives "3" in bold and
        // colour, a count of 0 gives an empty, plain cell.
        if (!due.Text().isEmpty()) {
            SetBold(due);
            due.SetFontColor(highlight);
        }
        m_grid->GetCell(3, row).SetText(NonZero(CountOf(*toSign, direction, kSignCount)));
        ++row;
    }
    m_grid->Repaint();
}

void TfrmDocWatchMini::LoadStatusCounts()
{
    SetCaption(tr("Document tracking") + QStringLiteral(", ") + tr("per status"));
    m_grid->SetColumnWidths({90, 90, 40, 40});
    m_grid->ClearGrid();
    const FacadeSession session = PartySession(Party());
    auto counts = FacadeProxy::Call(session, GetStatusCounts, session.unitId);
    if (counts->IsEmpty())
        return;
    bool incomingLabelled = false;
    bool outgoingLabelled = false;
    for (const TStatusLine& line : kStatusLines) {
        // A kind without a record or with a count of zero gets no row, so the grid is as long as
        // the kinds that have documents.
        if (!counts->Locate(kRowType, int(line.kind)) || counts->FieldByName(kAllCount).AsInteger() <= 0)
            continue;
        // The count before growing is the index of the new row: with two rows present, row is 2
        // and the count becomes 3.
        const int row = m_grid->RowCount();
        m_grid->SetRowCount(row + 1);
        m_grid->GetCol(2).Alignment = TColAlignment::Center;
        m_grid->GetCol(3).Alignment = TColAlignment::Center;
        // A reference, so that setting it below marks the whole direction. With nothing to
        // evaluate, 2 to confirm and 1 to answer, "Incoming:" stands beside "to confirm:" and the
        // next row has no label.
        bool& labelled = IsIncomingKind(line.kind) ? incomingLabelled : outgoingLabelled;
        if (!labelled) {
            m_grid->GetCell(0, row).SetText(IsIncomingKind(line.kind) ? tr("Incoming:") : tr("Outgoing:"));
            labelled = true;
        }
        m_grid->GetCell(1, row).SetText(tr(line.label));
        m_grid->GetCell(2, row).SetText(QString::number(counts->FieldByName(kAllCount).AsInteger()));
        // Read from the record Locate found above: 4 in all with 1 of the caller's own shows "4"
        // and "(1)".
        const int mine = counts->FieldByName(kMyCount).AsInteger();
        if (mine > 0)
            m_grid->GetCell(3, row).SetText(QStringLiteral("(%1)").arg(mine));
    }
    m_grid->Repaint();
}

void TfrmDocWatchMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miDocWatch));
    command.SetCommand(TModuleCommand::mcOverView);
    // The variant is the parameter's name, not its value; the overview checks that the parameter
    // of that name isn't empty.
    command.ParamCommand().ParamList().AddParam(Params(), QStringLiteral("True"));
    ExecuteCommand(this, command.ToString());
}

void TfrmDocWatchMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    const bool rowsChanged = msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED;
    if (rowsChanged && (senderModuleID == TModuleID::miDocument || senderModuleID == TModuleID::miDocWatch)) {
        // One reload fetches the current counts, so the messages still queued would merely repeat
        // it.
        Reload();
        ClearMessageQueue();
    }
}

void TfrmDocWatchMini::OnNotifyCode(TModuleID, int code)
{
    // The code alone decides; the sender isn't looked at.
    if (code == TDocWatch::kWatchChangedNotifyCode)
        Reload();
}

} // namespace qor
