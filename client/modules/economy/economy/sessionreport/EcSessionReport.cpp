/*
 * Shows one cash register session in tabs: its accounting, its payment list and, once a report has
 * been asked for, that report. The constructor builds the empty shell and keeps the open command
 * as text; InitializeFrame then parses it, finds the session and creates the three inner frames.
 * Those frames do not know each other, and this class joins them through callbacks and signals,
 * with ShowTab deciding which one is visible. RegisterEcSessionReport makes the frame available to
 * the economy module.
 */
#include "EcSessionReport.h"

#include "EcClaimRows.h"
#include "EcGenericReport.h"
#include "Economy_Data.h"
#include "FrameAccounting.h"
#include "FrameSessionList.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "ThisEcSession.h"
#include "UndoPayment.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// A plain function, so it can be handed to both the report and the accounting frame as their way
// of turning a user id into a name.
QString UserName(int userId)
{
    return SessionFrameData().GetUserByUserID(userId).Name();
}

} // namespace

TfrmEcSessionReport::TfrmEcSessionReport(IFrameDataServices& frameData, const TZVOpenModuleCommand& command, QWidget* owner,
                                         TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_openCommand(command.ToString()), m_session(std::make_unique<TThisEcSession>(frameData)),
      m_tabs(new QTabBar(BackPanel())), m_pages(new QWidget(BackPanel()))
{
    setObjectName(QStringLiteral("frmEcSessionReport"));
    SetCaption(tr("Session report"));
    SetCanPrint(true);
    // Refresh stays off until a payment has been cancelled here, see CancelSessionPayment.
    SetCanRefresh(false);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Close"));
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    m_pages->setObjectName(QStringLiteral("TabPages"));
    (new QVBoxLayout(m_pages))->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(BackPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_pages, 1);
    auto* slideLayout = new QVBoxLayout(SlidePanel()->Client());
    slideLayout->setContentsMargins(0, 0, 0, 0);
    SlidePanel()->hide();
    connect(m_tabs, &QTabBar::currentChanged, this, [this] { ShowTab(); });
}

// Defined here, where TThisEcSession is a complete type, as the unique_ptr needs that to delete
// it.
TfrmEcSessionReport::~TfrmEcSessionReport() = default;

void TfrmEcSessionReport::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // Starts as false, so an Open that ends before giving a result closes the frame just like a
    // cancelled choice of register.
    bool opened = false;
    ReportingFailures([this, &opened] { opened = Open(); });
    if (!opened)
        CloseFrame();
}

bool TfrmEcSessionReport::Open()
{
    TZVOpenModuleCommand command;
    command.Parse(m_openCommand);
    m_session->ReadCommandParams(command);
    // A command without a module id does not name a register, so one has to be chosen first.
    // Declining leaves before any inner frame exists.
    if (m_session->EcModuleID <= 0 && !SelectCashRegister(*m_session, 0))
        return false;
    // Session 12 on a register stored as "Desk 1 " gives "Session report 12 (Desk 1)".
    SetCaption(tr("Session report") + QLatin1Char(' ') + QString::number(m_session->TrSessionID) + QStringLiteral(" (") +
               m_session->EcCashRegName.trimmed() + QLatin1Char(')'));
    // The settings must be loaded before CreateFrames, which passes them to the payment list.
    m_settings = LoadEcModuleSettings(m_session->Facade(), m_session->EcModuleID);
    CreateFrames();
    // Adding the first tab to an empty QTabBar makes it current and emits currentChanged, which
    // would run ShowTab before the session is loaded. The signals stay blocked until the return,
    // hence the direct call to ShowTab below.
    const QSignalBlocker quiet(m_tabs);
    m_tabs->addTab(tr("Session accounting"));
    m_tabs->addTab(tr("Payment list"));
    m_tabs->setCurrentIndex(tabAccounting);
    m_accounting->LoadSession(m_session->TrSessionID, m_session->EcCashRegID);
    ShowTab();
    return true;
}

void TfrmEcSessionReport::CreateFrames()
{
    m_report = new TFrameGenericReport({m_session->Facade(), UserName, m_session->FrameData().LoginUser().Name()}, m_pages);
    m_report->hide();
    m_pages->layout()->addWidget(m_report);
    m_list = CreateSessionList(m_session->EcModuleID, m_session->Facade(), m_pages, Party(), m_settings);
    m_list->hide();
    // The settings panel belongs to the list but is placed in the slide panel, so it has to be
    // shown and hidden separately from the list, as ShowTab does.
    SlidePanel()->Client()->layout()->addWidget(m_list->PanelListSetting());
    m_list->OnViewClaim = [this](int trArticleClaimId) { OpenClaim(trArticleClaimId); };
    m_list->OnCancel = [this](const TTrMain& receipt) {
        // Stays false when the cancellation does not run to its end, so the list is not told that
        // a payment was cancelled.
        bool done = false;
        ReportingFailures([this, &receipt, &done] { done = CancelSessionPayment(receipt); });
        return done;
    };

    m_accounting = new TFrameAccounting({m_session->Facade(), m_session->FrameData().LoginUser().ID(), UserName,
                                         m_session->EcCashRegID, m_session->EcCashRegName, m_session->TrSessionID,
                                         m_session->EcModuleID, m_session->EcModuleName, false, false},
                                        m_pages);
    m_accounting->setObjectName(QStringLiteral("FrameAccounting"));
    m_pages->layout()->addWidget(m_accounting);
    // The accounting frame supplies the figures, events and options, and the report frame builds
    // the report from them, so neither needs a pointer to the other.
    m_accounting->SetSessionReport(
        [this](const TCurrentAccounting& accounting, DataSet& events, const TSessionReportOptions& options) {
            m_report->RunSessionReport(accounting, true, options.byArticle, options.byItem, options.showEvents,
                                       options.showSummary, options.print, &events);
        });
    connect(m_accounting, &TFrameAccounting::ShowReport, this, [this] { ShowReportTab(); });
    connect(m_accounting, &TFrameAccounting::DefinedReport, this, [this] { OpenCustomReports(); });
}

// Everything is hidden first and then the current page is shown, so a new page must be added to
// both halves. All three frames must exist before the first call.
void TfrmEcSessionReport::ShowTab()
{
    m_accounting->hide();
    m_list->hide();
    m_report->hide();
    SlidePanel()->hide();
    switch (m_tabs->currentIndex()) {
    case tabAccounting:
        m_accounting->show();
        break;
    case tabPaymentList:
        // The article filter is copied from the report before the load, so the list follows the
        // latest choice there. The load runs each time this tab is shown, which also brings in
        // payments changed since the last visit.
        m_list->ArticleFilter() = m_report->ArticleFilter();
        ReportingFailures([this] {
            TFrameSessionList::TLoadRequest request;
            request.trSessionId = m_session->TrSessionID;
            request.ecCashRegId = m_session->EcCashRegID;
            request.cashRegisterName = m_session->EcCashRegName;
            m_list->LoadTransactions(request);
        });
        m_list->show();
        SlidePanel()->show();
        break;
    case tabReport:
        m_report->show();
        break;
    default:
        break;
    }
}

void TfrmEcSessionReport::ShowReportTab()
{
    // There are two fixed tabs, so a count below 3 means that the report tab has not been added
    // yet. Later reports reuse it.
    if (m_tabs->count() < 3)
        m_tabs->insertTab(tabReport, tr("Report"));
    m_tabs->setCurrentIndex(tabReport);
    // QTabBar sends no signal when the tab is already current, so the page is also shown directly.
    // After a real change ShowTab runs twice, which for this tab merely hides and shows widgets.
    ShowTab();
}

bool TfrmEcSessionReport::CancelSessionPayment(const TTrMain& receipt)
{
    const bool done = CancelPayment(*m_session, receipt, Party(), m_settings->AllowCancelationInClosedSession());
    if (done)
        SetCanRefresh(true);
    return done;
}

void TfrmEcSessionReport::Print()
{
    if (m_tabs->currentIndex() == tabReport)
        ReportingFailures([this] { m_list->PrintTransactionList(); });
}

void TfrmEcSessionReport::OpenCustomReports()
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetViewState(TViewState::vsView);
    TZVParamList& params = command.ParamCommand().ParamList();
    params.AddParam(QStringLiteral("Name"), QStringLiteral("CustReports"));
    params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_session->EcModuleID));
    params.AddParam(QStringLiteral("EcModuleName"), m_session->EcModuleName);
    params.AddParam(QStringLiteral("EcCashRegID"), QString::number(m_session->EcCashRegID));
    params.AddParam(QStringLiteral("EcCashRegName"), m_session->EcCashRegName);
    // The session is passed on only when there is one; without a positive id the parameter is left
    // out rather than sent as 0.
    if (m_session->TrSessionID > 0)
        params.AddParam(QStringLiteral("TrSessionID"), QString::number(m_session->TrSessionID));
    ExecuteCommand(this, command.ToString());
}

void TfrmEcSessionReport::OpenClaim(int trArticleClaimId)
{
    ReportingFailures([this, trArticleClaimId] {
        const QString command = StoredClaimViewCommand(m_session->Facade(), trArticleClaimId,
                                                       {m_session->EcModuleID, m_session->EcModuleName});
        // An empty command means there is no view to open for this claim, and the click then has
        // no effect.
        if (!command.isEmpty())
            ExecuteCommand(this, command);
    });
}

bool RegisterEcSessionReport()
{
    TZVEconomyData::TFrameMakers::Set(
        TEconomyFrame::SessionReport,
        [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            // A module without a party, or a party without frame data, falls back to the data of
            // the running session, so the constructor gets a valid reference either way.
            IFrameDataServices* frameData = module.Party() ? module.Party()->FrameData() : nullptr;
            return new TfrmEcSessionReport(frameData ? *frameData : SessionFrameData(), command, owner);
        });
    return true;
}

} // namespace qor
