#pragma once

#include <QWebEngineView>

class QProcessEnvironment;
class QWebEngineProfile;

namespace qor {

// A web view on a profile of its own that keeps nothing: off the record (no disk cache, no
// persistent cookies or visited links), no HTTP cache, and following links to web pages (http,
// https) and about:blank only. A silent view shows none of its scripts' messages (a question counts
// as answered Cancel); otherwise they are the system's message dialogs.
class TPrivateWebView : public QWebEngineView {
    Q_OBJECT

public:
    struct TOptions {
        bool silent = true;
        // Every loaded page leaves nothing behind in the view's history (no back, no forward).
        bool noHistory = false;
    };

    explicit TPrivateWebView(TOptions options, QWidget* parent = nullptr);
    ~TPrivateWebView() override;

    QWebEngineProfile& Profile() const { return *m_profile; }

    // http or https, and not refused by the address rules of the browser frames.
    static bool IsWebPage(const QUrl& url);
    // Whether the web engine may start in this process: it ends the whole process when it starts
    // as root with its sandbox on, so as root only once the sandbox was turned off for it
    // (QTWEBENGINE_DISABLE_SANDBOX set, or "--no-sandbox" in QTWEBENGINE_CHROMIUM_FLAGS or the
    // program's arguments).
    static bool EngineMayStart();
    static bool EngineMayStart(bool runsAsRoot, const QProcessEnvironment& environment, const QStringList& arguments);
    // A web page (IsWebPage) that a web view of this process can show (EngineMayStart).
    static bool ShowsPage(const QUrl& url) { return IsWebPage(url) && EngineMayStart(); }

private:
    QWebEngineProfile* m_profile;
};

} // namespace qor
