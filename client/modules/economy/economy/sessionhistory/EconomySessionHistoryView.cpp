/*
 * Shows an economy module's past cash register activity and passes a chosen row on to the session
 * report. InitializeFrame sets the start date and calls Open, which settles the module, fetches
 * its cash registers and loads the list; the Update button later repeats only the loading.
 * LoadList fills the tree with either sessions or events and records which in m_showsEvents.
 * ViewSession depends on that record to read the selected row's columns and build the report
 * command.
 */
#include "EconomySessionHistoryView.h"

#include "CashSessionList.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcSessionHistoryFacade.h"
#include "Economy_Data.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "ZVDateEdit.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QAction>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// The proposed start date lies this many days before today: on 20 November 2026 it is 24 May 2026.
constexpr int kDaysBack = 180;

struct ColumnLayout {
    const char* caption;
    int width;
};
// Indexed by TEventColumn up to ecCount. The array takes its size from its entries, so a new
// column needs an entry here too, or FillEventRows reads past the end.
constexpr ColumnLayout kEventColumns[] = {{"SessionID", 80}, {"When", 120}, {"Description", 250},
                                          {"Amount", 80},    {"User", 500}, {"EcCashRegID", 0}};

QString UserName(int userId)
{
    return SessionFrameData().GetUserByUserID(userId).Name();
}

} // namespace

TfrmEconomySessionHistoryView::TfrmEconomySessionHistoryView(IFrameDataServices& frameData, const TZVOpenModuleCommand& command,
                                                             QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData)),
      m_cashRegisters(std::make_unique<DataSet>()), m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_popup(new QMenu(this))
{
    setObjectName(QStringLiteral("frmEconomySessionHistoryView"));
    StartOverview(tr("Session overview "), QStringLiteral("btnClose"));
    SetCanRefresh(false);
    QToolButton* view = AddTextToolButton(*ToolBar(), QStringLiteral("btnViewSession"), tr("View session"));
    connect(view, &QToolButton::clicked, this, [this] { ViewSession(); });
    m_popup->addAction(tr("View session"), this, [this] { ViewSession(); })->setObjectName(QStringLiteral("actViewSession"));
    AddSettingsButton(tr("Se&ttings..."));
    m_list->ApplyWorkspaceColors();
    // BuildOptions also creates m_from and the radio buttons, which are null until this call and
    // which LoadList reads.
    PlaceOverviewList(*m_list, BuildOptions(), nullptr);
    ConnectOverviewRows(*m_list, {.updateButtons = [] {}, .open = [this] { return ViewSession(); }, .showPreview = [] {}});
}

TfrmEconomySessionHistoryView::~TfrmEconomySessionHistoryView() = default;

QWidget* TfrmEconomySessionHistoryView::BuildOptions()
{
    auto* group = Named(new QGroupBox(tr("View")), QStringLiteral("GroupBoxView"));
    m_sessionList = Named(new QRadioButton(tr("Session list"), group), QStringLiteral("RadioButtonSessionList"));
    m_eventList = Named(new QRadioButton(tr("Event list"), group), QStringLiteral("RadioButtonEventList"));
    m_sessionList->setChecked(true);
    m_from = Named(new TZVDateEdit(group), QStringLiteral("DateEditFrom"));
    m_from->setCalendarPopup(true);
    auto* update = Named(new QPushButton(tr("Update"), group), QStringLiteral("ButtonUpdate"));
    // Switching a radio button or the date loads nothing by itself; the choices take effect on
    // this click. A failed load is reported here and does not leave the click handler.
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { LoadList(); }); });
    auto* layout = new QFormLayout(group);
    layout->addRow(m_sessionList);
    layout->addRow(m_eventList);
    layout->addRow(tr("From:"), m_from);
    layout->addRow(update);
    return group;
}

void TfrmEconomySessionHistoryView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // The date must be set before Open, because Open already loads the list from it.
    m_from->setDate(CurrentClock().Now().date().addDays(-kDaysBack));
    // Stays false when Open fails with an exception as well as when no module is selected, so both
    // ways close the frame.
    bool opened = false;
    ReportingFailures([this, &opened] { opened = Open(); });
    if (!opened)
        CloseFrame();
}

bool TfrmEconomySessionHistoryView::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    m_session->ReadCommandParams(command);
    // Kept apart from the session, before a module selection can work on it, so that later loads
    // expand the register the command named. Without one the id is 0 and no group starts expanded.
    m_commandCashRegId = m_session->EcCashRegID;
    // A command without a usable module id is no failure: the user gets to select a module, and
    // only declining ends the opening.
    if (m_session->EcModuleID <= 0 && !SelectEconomyModule(*m_session))
        return false;
    SetCaption(tr("Session overview") + QStringLiteral(" (") + m_session->EcModuleName + QStringLiteral(")"));
    m_cashRegisters = FacadeProxy::Call(m_session->Facade(), EcSessionHistoryFacade::GetCashRegisters,
                                        int(m_session->EcModuleID));
    // The registers must be there first, since the event list is built by walking through them.
    LoadList();
    m_list->FitColumns();
    return true;
}

void TfrmEconomySessionHistoryView::LoadList()
{
    BeginBusy();
    // Ends the busy state on the early return for events and when a facade call throws.
    const auto end = qScopeGuard([this] { EndBusy(); });
    // Remembers the mode of the rows being loaded. The radio buttons may be switched afterwards
    // without an update, so they cannot tell what the list holds.
    m_showsEvents = m_eventList->isChecked();
    if (m_showsEvents) {
        LoadEvents();
        return;
    }
    const FacadeDataSet sessions = FacadeProxy::Call(m_session->Facade(), EcSessionHistoryFacade::GetClosedCashSessions,
                                                     int(m_session->EcModuleID), QDateTime(m_from->date(), QTime(0, 0)));
    FillCashSessionList(*m_list, *sessions, m_commandCashRegId, UserName);
}

void TfrmEconomySessionHistoryView::LoadEvents()
{
    {
        const TZVTreeListUpdate update(*m_list);
        FillEventRows();
        m_list->WidenColumnsToContent({ecWhen});
    }
    m_list->ExpandMarkedRows();
}

// Makes one facade call per cash register, under the update held by LoadEvents, and adds a group
// only for a register that has events. A child row is one event, so several rows can carry the
// same session id.
void TfrmEconomySessionHistoryView::FillEventRows()
{
    m_list->Clear();
    m_list->SetColCount(ecCount);
    for (int index = 0; index < ecCount; ++index) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(tr(kEventColumns[index].caption));
        column.SetWidth(kEventColumns[index].width);
        // The register id is hidden but filled in, because ViewSession reads it from the selected
        // row.
        column.SetVisible(index != ecCashRegID);
    }
    m_list->GetColumn(ecAmount)->SetAlignment(Qt::AlignRight);
    m_list->GetColumn(ecUser)->SetAutoWidth(true);
    for (m_cashRegisters->First(); !m_cashRegisters->Eof(); m_cashRegisters->Next()) {
        const int cashRegister = m_cashRegisters->FieldByName(QStringLiteral("EcCashRegID")).AsInteger();
        const FacadeDataSet events = FacadeProxy::Call(m_session->Facade(), EcSessionHistoryFacade::GetCashRegisterEvents,
                                                       cashRegister, QDateTime(m_from->date(), QTime(0, 0)));
        if (events->IsEmpty())
            continue;
        TZVTreeListRow& group = *m_list->AddRow(0, cashRegister == m_commandCashRegId,
                                                m_cashRegisters->FieldByName(QStringLiteral("Name")).AsString());
        group.SetIsGroup(true);
        QFont bold = group.GetFont();
        bold.setBold(true);
        group.SetFont(bold);
        SetCellText(group, ecCashRegID, QString::number(cashRegister));
        for (events->First(); !events->Eof(); events->Next()) {
            TZVTreeListRow& row = *group.AddChildRow(events->FieldByName(QStringLiteral("TrSessionID")).AsString());
            SetCellText(row, ecWhen, DateTimeToShortStr(events->FieldByName(QStringLiteral("EventDate")).AsDateTime()));
            SetCellText(row, ecDescription, CashEventCaption(events->FieldByName(QStringLiteral("EventType")).AsInteger()));
            SetCellText(row, ecAmount, EcAmountText(events->FieldByName(QStringLiteral("Amount")).AsCurrencyRaw()));
            SetCellText(row, ecUser, UserName(events->FieldByName(QStringLiteral("UserID")).AsInteger()));
            SetCellText(row, ecCashRegID, QString::number(cashRegister));
        }
    }
    m_cashRegisters->First();
}

// Although const, this moves the current record of m_cashRegisters, so it must not be called while
// a loop walks that data set. An unknown id gives an empty name.
QString TfrmEconomySessionHistoryView::CashRegisterName(int ecCashRegId) const
{
    return m_cashRegisters->Locate(QStringLiteral("EcCashRegID"), ecCashRegId)
               ? m_cashRegisters->FieldByName(QStringLiteral("Name")).AsString()
               : QString();
}

bool TfrmEconomySessionHistoryView::ViewSession()
{
    const int selected = m_list->GetSelectedIndex();
    const TZVTreeListRow* row = selected < 0 ? nullptr : m_list->GetRow(selected);
    if (!row || row->GetIsGroup())
        return false;
    // The two lists have different columns, so the recorded mode picks the enum. Session rows
    // carry the register's name in a hidden column; event rows have only its id, and the name is
    // looked up.
    const QString cashRegister = CellText(row, m_showsEvents ? int(ecCashRegID) : int(cscCashRegID));
    const QString name = m_showsEvents ? CashRegisterName(cashRegister.toInt()) : CellText(row, cscCashRegName);
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetViewState(TViewState::vsView);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("Name"), QStringLiteral("SessionReport"));
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    params.AddParam(QStringLiteral("EcCashRegID"), cashRegister);
    params.AddParam(QStringLiteral("EcCashRegName"), name);
    // Column 0 holds the session id in both lists, as the text given to AddChildRow.
    params.AddParam(QStringLiteral("SessionID"), CellText(row, 0));
    params.AddParam(QStringLiteral("EcModuleName"), m_session->EcModuleName);
    ExecuteCommand(this, command.ToString());
    return true;
}

bool RegisterEconomySessionHistoryView()
{
    TZVEconomyData::TFrameMakers::Set(
        TEconomyFrame::SessionHistory,
        [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            // A module without a party, or a party without frame data, falls back to the frame
            // data of the running session.
            IFrameDataServices* frameData = module.Party() ? module.Party()->FrameData() : nullptr;
            return new TfrmEconomySessionHistoryView(frameData ? *frameData : SessionFrameData(), command, owner);
        });
    return true;
}

} // namespace qor
