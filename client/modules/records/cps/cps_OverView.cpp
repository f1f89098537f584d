/*
 * Shows the portal page inside a tool frame. The constructor builds the toolbar and, where the web
 * engine may start, the browser; InitializeFrame then gets the address from the module and loads
 * it.
 */
#include "cps_OverView.h"

#include "ControlHelpers.h"
#include "Error.h"
#include "FrameDataModule.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "PrivateWebView.h"
#include "ZVShadowPanel.h"
#include "cps_Data.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

TfrmcpsOverView::TfrmcpsOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus),
      m_webBrowser(TPrivateWebView::EngineMayStart() ? new TPrivateWebView({.silent = true, .noHistory = true}, BackPanel())
                                                     : nullptr)
{
    SetModuleId(TZVcpsData::kModuleID);
    SetCaption(tr("Patient overview"));
    SetCanPrint(false);
    SetSplittable(false);
    SetHelpContext(this, TZVcpsData::kOverviewHelpContext);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Close"));
    QToolButton* settings = AddSettingsButton(*ToolBar(), QStringLiteral("btnSettings"), tr("Se&ttings..."));
    ShowOnToolBar(settings, false);
    if (!m_webBrowser)
        return;
    m_webBrowser->setObjectName(QStringLiteral("WebBrowser1"));
    (new QVBoxLayout(BackPanel()))->addWidget(m_webBrowser);
}

void TfrmcpsOverView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The address is built before Navigate runs, so without a browser a ticket warning can come
    // first and the exception from Navigate second. Both steps run inside ReportingFailures, which
    // handles what either throws.
    ReportingFailures([this] { Navigate(FrameDataModule<TZVcpsData>(*this).BuildAuthentTicketUrl()); });
}

void TfrmcpsOverView::Navigate(const QString& address)
{
    if (!m_webBrowser)
        throw Exception(tr("The portal is not shown: the web view does not run as root while its sandbox is on."));
    const QUrl page(address);
    // The empty address that an aborted build returns is no web page, so it leaves the browser
    // blank without a second message.
    if (TPrivateWebView::IsWebPage(page))
        m_webBrowser->load(page);
}

} // namespace qor
