#pragma once

#include "ZVMiniFrame.h"

class QStackedWidget;
class QTextBrowser;

namespace qor {

class TPrivateWebView;

// A link or an external module in a mini panel; the parameter is the mini variant's key: the
// link's address, or "Ext" and the external module's id, whose address the integration server
// names. A web page or a local page shows in the panel; any other address the browser frames
// hand on shows as its link. Activating the panel opens the link in the browser, or runs the
// external module.
class TfrmWebBrowserMini : public TZVMiniFrame {
    Q_OBJECT

public:
    explicit TfrmWebBrowserMini(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void LoadData() override;
    void OpenOverview() override;

    // The external module's id, 0 for a link.
    int ExtModuleID() const { return m_extModuleId; }
    QString Address() const { return m_address; }

private:
    // The panel's web view, made when it first shows a web page.
    TPrivateWebView& WebView();
    void Show(const QString& address);

    QStackedWidget* m_pages;
    QTextBrowser* m_webBrowser;
    TPrivateWebView* m_webView = nullptr;
    int m_extModuleId = 0;
    QString m_address;
};

} // namespace qor
