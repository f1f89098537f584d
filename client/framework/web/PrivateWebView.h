#pragma once

#include <QWebEngineView>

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

private:
    QWebEngineProfile* m_profile;
};

} // namespace qor
