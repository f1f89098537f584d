/*
 * Builds a web view on a profile of its own and decides which addresses it follows and whether the
 * engine can run at all. The view's page asks IsWebPage about each navigation and answers script
 * messages according to the silent option. The static checks need no view, so callers can ask them
 * before creating one.
 */
#include "PrivateWebView.h"

#include "MessageDialogs.h"
#include "WebAddresses.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace qor {

namespace {

const QString kBlank = QStringLiteral("about:blank");

class WebPagesOnly : public QWebEnginePage {
public:
    WebPagesOnly(bool silent, QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent), m_silent(silent) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        // Neither the kind of navigation nor the frame is looked at, so embedded frames, redirects
        // and form posts follow the same rule as clicked links.
        return TPrivateWebView::IsWebPage(url) || url.toString() == kBlank;
    }
    void javaScriptAlert(const QUrl&, const QString& message) override
    {
        if (!m_silent)
            ShowMessageDlg(message, MsgDlgType::mtInformation, mbOK);
    }
    bool javaScriptConfirm(const QUrl&, const QString& message) override
    {
        // A silent view answers false without opening a dialog, so the script goes on as after
        // Cancel.
        return !m_silent && ShowMessageDlg(message, MsgDlgType::mtConfirmation, mbOKCancel) == mrOk;
    }
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& value, QString* result) override
    {
        return !m_silent && QWebEnginePage::javaScriptPrompt(origin, message, value, result);
    }

private:
    const bool m_silent;
};

} // namespace

TPrivateWebView::TPrivateWebView(TOptions options, QWidget* parent)
    : QWebEngineView(parent), m_profile(new QWebEngineProfile(this))
{
    m_profile->setHttpCacheType(QWebEngineProfile::NoCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    setPage(new WebPagesOnly(options.silent, m_profile, this));
    if (options.noHistory)
        connect(this, &QWebEngineView::loadFinished, this, [this] { history()->clear(); });
}

TPrivateWebView::~TPrivateWebView()
{
    // The page must go before its profile; its last signals reach no one.
    blockSignals(true);
    delete page();
}

bool TPrivateWebView::IsWebPage(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return WebAddressOf(url.toString()).target == TWebTarget::SystemHandler && (scheme == u"http" || scheme == u"https");
}

bool TPrivateWebView::EngineMayStart()
{
    return EngineMayStart(geteuid() == 0, QProcessEnvironment::systemEnvironment(), QCoreApplication::arguments());
}

bool TPrivateWebView::EngineMayStart(bool runsAsRoot, const QProcessEnvironment& environment, const QStringList& arguments)
{
    const QString noSandbox = QStringLiteral("--no-sandbox");
    // For the variable its presence counts, not its value. The flags are split at spaces and
    // compared as whole words, so "--no-sandbox-x" does not match.
    return !runsAsRoot || environment.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")) ||
           environment.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")).split(u' ', Qt::SkipEmptyParts).contains(noSandbox) ||
           arguments.contains(noSandbox);
}

} // namespace qor
