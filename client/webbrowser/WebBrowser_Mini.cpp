/*
 * Shows the page named by the frame's parameter in a small panel and opens the full view for it.
 * LoadData turns the parameter into an external module's number or an address and keeps both in
 * members. OpenOverview works from these members, so it relies on an earlier LoadData.
 */
#include "WebBrowser_Mini.h"

#include "OpenModuleCommand.h"
#include "WebAddresses.h"
#include "WebBrowser_Data.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace qor {

namespace {

const auto kExternalPrefix = QStringLiteral("Ext");

} // namespace

TfrmWebBrowserMini::TfrmWebBrowserMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_webBrowser(new QTextBrowser(this))
{
    SetCaption(tr("Webbrowser"));
    SetModuleId(TModuleID::miWebBrowser);
    SetEnabledMark(true);
    m_webBrowser->setObjectName(QStringLiteral("WebBrowser1"));
    m_webBrowser->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webBrowser);
}

void TfrmWebBrowserMini::LoadData()
{
    const QString key = Params();
    bool isNumber = false;
    // "Ext12" gives module 12. "Extra" has the prefix but no number after it, so the id becomes 0
    // and the whole text is taken as an address.
    const int extModuleId = key.startsWith(kExternalPrefix) ? key.mid(kExternalPrefix.size()).toInt(&isNumber) : 0;
    m_extModuleId = isNumber ? extModuleId : 0;
    IExternalModules* modules = ExternalModules();
    // Without a connection the address is empty, since a key such as "Ext12" is itself no address.
    m_address = m_extModuleId > 0 ? (modules && modules->IsConnected() ? modules->MiniModuleString(m_extModuleId) : QString())
                                  : key;
    const TWebAddress address = WebAddressOf(m_address);
    // A page for the system's handler appears as a link. Both texts are HTML-escaped so that
    // quotes or angle brackets cannot break the markup, and they go into one arg call because a
    // second call could take a percent code in the address for a place marker.
    if (address.target == TWebTarget::BrowserView)
        m_webBrowser->setSource(address.url);
    else if (address.target == TWebTarget::SystemHandler)
        m_webBrowser->setHtml(QStringLiteral("<a href=\"%1\">%2</a>")
                                  .arg(address.url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                       address.url.toString().toHtmlEscaped()));
    else
        m_webBrowser->clear();
}

void TfrmWebBrowserMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    // For an external module the browser command is never sent, even when there is no connection
    // to run the module.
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
