// The cash register view's hosted cash counting of its session, and the claim view its shown
// payments open.
#include "EcCashRegisterView.h"

#include "DataSet.h"
#include "EcClaimRows.h"
#include "EcPatientPanel.h"
#include "FrameAccounting.h"
#include "MessageDialogs.h"
#include "ZVFrameData.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

// Builds the accounting frame inside its tab page, which becomes its parent and so deletes it.
// ShowHostedPage calls this once, while m_accounting is still null.
void TfrmeconomyOverView::CreateAccounting()
{
    QWidget& page = *m_pages->widget(pgAccounting);
    auto* layout = new QVBoxLayout(&page);
    m_accounting = new TFrameAccounting({m_session->Facade(), m_session->FrameData().LoginUser().ID(),
                                         [](int userId) {
                                             // Looked up when a name is asked for, not when the
                                             // frame is made; without frame data the name is
                                             // empty.
                                             TZVFrameData* session = FrameData();
                                             return session ? session->GetUserByUserID(userId).Name() : QString();
                                         },
                                         m_session->EcCashRegID, m_session->EcCashRegName, m_session->TrSessionID,
                                         m_session->EcModuleID, m_session->EcModuleName, true, m_session->IsOpen},
                                        &page);
    m_accounting->setObjectName(QStringLiteral("FrameAccounting"));
    layout->addWidget(m_accounting);
    connect(m_accounting, &TFrameAccounting::SessionClosed, this, [this] { ShowSessionClosed(); });
    connect(m_accounting, &TFrameAccounting::DefinedReport, this, &TfrmeconomyOverView::OpenCashRegisterReports);
}

void TfrmeconomyOverView::ShowHostedPage(int page)
{
    // Does nothing before the view is opened or for the other pages, which are not hosted here.
    if (!m_opened || page != pgAccounting)
        return;
    // Made when first shown, then showing the view's session, which may have been opened anew.
    ReportingFailures([this] {
        if (!m_accounting)
            CreateAccounting();
        // Runs on each showing, also right after creation, because the ids given to the
        // constructor date from the first showing and the session may have changed since.
        m_accounting->LoadSession(m_session->TrSessionID, m_session->EcCashRegID);
    });
}

void TfrmeconomyOverView::OpenClaimView(int trArticleClaimId)
{
    const QString command =
        StoredClaimViewCommand(m_session->Facade(), trArticleClaimId, {m_session->EcModuleID, m_session->EcModuleName});
    // An empty command means there is no claim view to open, and the call ends silently.
    if (!command.isEmpty())
        ExecuteCommand(this, command);
}

} // namespace qor
