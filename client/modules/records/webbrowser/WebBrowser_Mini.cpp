/*
 * Resolves a mini panel's parameter to an address and shows it on one of two stacked pages, the
 * web view or the text browser. LoadData decides whether the parameter names a link or an external
 * module and stores the id and the address. OpenOverview reads both later, so it depends on
 * LoadData having run.
 */
#include "WebBrowser_Mini.h"

#include "OpenModuleCommand.h"
#include "PrivateWebView.h"
#include "WebAddresses.h"
#include "WebBrowser_Data.h"

#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qor {

namespace {

const auto kExternalPrefix = QStringLiteral("Ext");

} // namespace

TfrmWebBrowserMini::TfrmWebBrowserMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_pages(new QStackedWidget(this)), m_webBrowser(new QTextBrowser(m_pages))
{
    SetCaption(tr("Webbrowser"));
    SetModuleId(TModuleID::miWebBrowser);
    SetEnabledMark(true);
    m_webBrowser->setObjectName(QStringLiteral("WebBrowser1"));
    m_webBrowser->setOpenLinks(false);
    m_pages->addWidget(m_webBrowser);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
}

TPrivateWebView& TfrmWebBrowserMini::WebView()
{
    if (!m_webView) {
        m_webView = new TPrivateWebView({}, m_pages);
        m_webView->setObjectName(QStringLiteral("WebEngine1"));
        m_pages->addWidget(m_webView);
    }
    return *m_webView;
}

void TfrmWebBrowserMini::LoadData()
{
    const QString key = Params();
    bool isNumber = false;
    // "Ext12" gives module 12; "Ext" followed by something that is not a number leaves isNumber
    // false, so the whole key counts as a link's address.
    const int extModuleId = key.startsWith(kExternalPrefix) ? key.mid(kExternalPrefix.size()).toInt(&isNumber) : 0;
    m_extModuleId = isNumber ? extModuleId : 0;
    IExternalModules* modules = ExternalModules();
    // While the server is not connected the address is empty, but the id stays set, so
    // OpenOverview still treats the panel as an external module.
    m_address = m_extModuleId > 0 ? (modules && modules->IsConnected() ? modules->MiniModuleString(m_extModuleId) : QString())
                                  : key;
    Show(m_address);
}

void TfrmWebBrowserMini::Show(const QString& address)
{
    const TWebAddress target = WebAddressOf(address);
    if (TPrivateWebView::ShowsPage(target.url)) {
        m_pages->setCurrentWidget(&WebView());
        // m_webView may be used directly here because WebView() has just created it if it was
        // missing.
        m_webView->load(target.url);
        return;
    }
    m_pages->setCurrentWidget(m_webBrowser);
    // For the link, one arg call fills both markers, so percent escapes in the address, such as
    // %20, are not taken for markers.
    if (target.target == TWebTarget::BrowserView)
        m_webBrowser->setSource(target.url);
    else if (target.target == TWebTarget::SystemHandler)
        m_webBrowser->setHtml(
            QStringLiteral("<a href=\"%1\">%2</a>")
                .arg(target.url.toString(QUrl::FullyEncoded).toHtmlEscaped(), target.url.toString().toHtmlEscaped()));
    else
        m_webBrowser->clear();
}

void TfrmWebBrowserMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    if (m_extModuleId > 0) {
        if (IExternalModules* modules = ExternalModules(); modules && modules->IsConnected())
            modules->Execute(m_extModuleId, QString());
        return;
    }
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miWebBrowser));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("url"), m_address);
    ExecuteCommand(this, command.ToString());
}

} // namespace qor
