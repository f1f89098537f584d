#pragma once

#include "ZVToolFrame.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QStackedWidget;
class QTextBrowser;
class QToolButton;

namespace qor {

class TPrivateWebView;
class TZVWebBrowserData;

// The browser frame ("url" the address, "ca" the caption, "pa" "-k" hides the address bar and
// Save link). Web pages (http, https) show on the web engine, local pages, pictures and text on a
// text browser; mail addresses go to the system's handler (WebAddresses.h); other addresses are
// refused and nothing opens.
class TfrmWebBrowserOverView : public TZVToolFrame {
    Q_OBJECT

public:
    explicit TfrmWebBrowserOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmWebBrowserOverView() override;

    void InitializeFrame() override;
    void Navigate(const QString& address);
    QString Address() const;
    // With "NewTab" on and a page open, only a command for the same address; otherwise the frame
    // navigates to the command's address and is reused, unless "DefaultBrowser" is on.
    bool IsSameCommand(const QString& paramCommand) const override;
    // The same answer; a reused frame takes the command's caption and, when it navigates, its
    // address.
    bool TakeSameCommand(const QString& paramCommand) override;
    // Opens the print preview of the page shown, from which the user prints it.
    void Print() override;
    // Prints the page shown on printer; the web engine prints asynchronously and emits printed.
    void PrintTo(QPrinter& printer);

signals:
    void printed(bool ok);

private:
    TZVWebBrowserData& Module() const;
    void ApplyParams(const QString& params);
    // How the frame answers a command for an address.
    struct TReuse {
        bool reused = false;
        bool navigates = false; // the frame leaves its page: it shows "Loading..."
    };
    TReuse ReuseFor(const QString& url) const;
    TPrivateWebView& WebView();
    void ShowWebTitle(const QString& title);
    void ShowProgress(int percent);
    void UpdateHistoryButtons();
    void SaveLink();
    void ShowStatus(const QString& text);
    bool ShowsWebPage() const;
    // Prints the page on printer and returns when it is done.
    void RenderPage(QPrinter* printer);

    QLineEdit* m_edtURL;
    QToolButton* m_btnGo;
    QToolButton* m_btnBack;
    QToolButton* m_btnNext;
    QToolButton* m_btnStop;
    QStackedWidget* m_pages;
    QTextBrowser* m_webBrowser;
    TPrivateWebView* m_webView = nullptr;
    QLabel* m_pnlStatus;
    QProgressBar* m_gauge;
    QToolButton* m_btnFavorites;
    QString m_linkCaption;
    bool m_kioskMode = false;
    // The page's scripts show no messages; "-s" among the parameters turns that off.
    bool m_silent = true;
    // "-n": the start page leaves the history when the next page has loaded.
    bool m_startPageOutOfHistory = false;
};

} // namespace qor
