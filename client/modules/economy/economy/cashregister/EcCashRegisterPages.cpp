// The cash register view's hosted pages: the cash counting of its session, the report the cash
// counting writes and the session's payment list; and the claim view its shown payments open.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "EcClaimRows.h"
#include "EcGenericReport.h"
#include "EcPatientPanel.h"
#include "FrameAccounting.h"
#include "FrameSessionList.h"
#include "MessageDialogs.h"
#include "ZVFrameData.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

// Makes and serves the pages hosted beside the payment page. Nothing is built until ShowHostedPage
// first runs on an opened view; it then has CreateHostedFrames make the report, the payment list
// and, through CreateAccounting, the cash counting. Later page changes reuse these frames and load
// them with the session's current IDs. The cash counting writes its report through m_report, and
// its signals lead back to the view. Print and RefreshData act on the page that is current.
QString UserNameOf(int userId)
{
    TZVFrameData* session = FrameData();
    return session ? session->GetUserByUserID(userId).Name() : QString();
}

// Gives the page's vertical layout, making one without margins when there is none yet, so it can
// be called repeatedly for the same page. The page owns the layout.
QVBoxLayout& PageLayout(QWidget& page)
{
    if (auto* layout = qobject_cast<QVBoxLayout*>(page.layout()))
        return *layout;
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    return *layout;
}

} // namespace

void TfrmeconomyOverView::CreateHostedFrames()
{
    const FacadeSession facade = m_session->Facade();
    m_report = new TFrameGenericReport({facade, UserNameOf, m_session->FrameData().LoginUser().Name()},
                                       m_pages->widget(pgReports));
    m_report->setObjectName(QStringLiteral("FrameGenericReport"));
    PageLayout(*m_pages->widget(pgReports)).addWidget(m_report);

    QWidget& listPage = *m_pages->widget(pgPaymentList);
    // Called for its effect alone: the page has its layout before the list is created with it as
    // parent.
    PageLayout(listPage);
    m_sessionList = CreateSessionList(m_session->EcModuleID, facade, &listPage, Party(), m_moduleSettings);
    // Refund, cancel and claim view are carried out by the view, so the list only passes them on
    // through these hooks.
    const TReceiptHooks hooks = ReceiptHooks();
    m_sessionList->OnRefund = hooks.onRefund;
    m_sessionList->OnCancel = hooks.onCancel;
    m_sessionList->OnViewClaim = hooks.onViewClaim;
    // Adding the list's setting panel to this layout moves it out of the list and under
    // m_listSettingPanel, where it is then shown explicitly.
    m_listSettingPanel->layout()->addWidget(m_sessionList->PanelListSetting());
    m_sessionList->PanelListSetting()->show();

    // Done last: ShowHostedPage takes a set m_accounting as the sign that the frames exist, and
    // the report must be there when the cash counting asks for one.
    CreateAccounting();
}

void TfrmeconomyOverView::CreateAccounting()
{
    QWidget& page = *m_pages->widget(pgAccounting);
    m_accounting = new TFrameAccounting({m_session->Facade(), m_session->FrameData().LoginUser().ID(), UserNameOf,
                                         m_session->EcCashRegID, m_session->EcCashRegName, m_session->TrSessionID,
                                         m_session->EcModuleID, m_session->EcModuleName, true, m_session->IsOpen},
                                        &page);
    m_accounting->setObjectName(QStringLiteral("FrameAccounting"));
    PageLayout(page).addWidget(m_accounting);
    // m_report is read when a report is run, not when the function is handed over, so it must
    // outlive the cash counting's use of it.
    m_accounting->SetSessionReport(
        [this](const TCurrentAccounting& accounting, DataSet& events, const TSessionReportOptions& options) {
            m_report->RunSessionReport(accounting, true, options.byArticle, options.byItem, options.showEvents,
                                       options.showSummary, options.print, &events);
        });
    connect(m_accounting, &TFrameAccounting::SessionClosed, this, [this] { ShowSessionClosed(); });
    connect(m_accounting, &TFrameAccounting::ShowReport, this, [this] { ShowReportsPage(); });
    connect(m_accounting, &TFrameAccounting::DefinedReport, this, &TfrmeconomyOverView::OpenCashRegisterReports);
}

void TfrmeconomyOverView::ShowHostedPage(int page)
{
    // Page changes during the view's construction or opening come here too and must not create
    // frames.
    if (!m_opened)
        return;
    // Made on the first change of page, then showing the view's session, which may have been
    // opened anew.
    ReportingFailures([this, page] {
        if (!m_accounting)
            CreateHostedFrames();
        ShowSlideOptions(page);
        // These are the two pages that Print handles; on the others printing is switched off.
        SetCanPrint(page == pgReports || page == pgPaymentList);
        if (page == pgAccounting) {
            m_accounting->LoadSession(m_session->TrSessionID, m_session->EcCashRegID);
        } else if (page == pgPaymentList) {
            // The list takes over the report's article filter before it loads, on every visit to
            // the page.
            m_sessionList->ArticleFilter() = m_report->ArticleFilter();
            LoadSessionPayments();
        }
    });
}

// Fills the request anew from the session each time, so a session opened after the frames were
// made is the one listed.
void TfrmeconomyOverView::LoadSessionPayments()
{
    TFrameSessionList::TLoadRequest request;
    request.trSessionId = m_session->TrSessionID;
    request.ecCashRegId = m_session->EcCashRegID;
    request.cashRegisterName = m_session->EcCashRegName;
    m_sessionList->LoadTransactions(request);
}

void TfrmeconomyOverView::ShowReportsPage()
{
    // The tab may still be hidden when the cash counting asks for its report, so it is made
    // visible before it becomes current.
    m_pages->setTabVisible(pgReports, true);
    m_pages->setCurrentIndex(pgReports);
}

void TfrmeconomyOverView::Print()
{
    // The frame pointers are tested because the frames are null until the first change of page.
    if (m_pages->currentIndex() == pgPaymentList && m_sessionList)
        ReportingFailures([this] { m_sessionList->PrintTransactionList(); });
    else if (m_pages->currentIndex() == pgReports && m_report)
        m_report->PrintReport();
}

void TfrmeconomyOverView::RefreshData()
{
    // On the payment page a refresh reads the settings again, which may ask the cashier whether to
    // cancel the current registration.
    if (m_pages->currentIndex() == pgNewPayment)
        ReportingFailures([this] { ReadViewSettings(); });
    else if (m_pages->currentIndex() == pgPaymentList && m_sessionList)
        ReportingFailures([this] { LoadSessionPayments(); });
    SetCanRefresh(false);
}

void TfrmeconomyOverView::OpenClaimView(int trArticleClaimId)
{
    // The command depends on the stored claim; an empty one opens nothing.
    const QString command = StoredClaimViewCommand(m_session->Facade(), trArticleClaimId,
                                                   {m_session->EcModuleID, m_session->EcModuleName});
    if (!command.isEmpty())
        ExecuteCommand(this, command);
}

} // namespace qor
