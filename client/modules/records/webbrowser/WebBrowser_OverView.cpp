/*
 * Runs the browser frame on two stacked views, a web engine view made on first need and a text
 * browser, with one address field, status line and pair of history buttons for both. Commands
 * arrive through ApplyParams or TakeSameCommand, and they, the address field and clicked text
 * browser links all lead to Navigate, which picks the view. The views' signals then write the real
 * address, the progress and the history state back to the controls. The address field is also
 * state: ReuseFor reads it to tell which page is open.
 */
#include "WebBrowser_OverView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PrivateWebView.h"
#include "WebAddresses.h"
#include "WebBrowserFacade.h"
#include "WebBrowserSettings.h"
#include "WebBrowser_Data.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmAddURL.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace qor {

namespace {

// ReuseFor treats this address like an empty field: a frame showing it has no page worth keeping.
const QString kBlank = QStringLiteral("about:blank");

} // namespace

TfrmWebBrowserOverView::TfrmWebBrowserOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_edtURL(new QLineEdit(this)), m_btnGo(new QToolButton(this)),
      m_pages(new QStackedWidget(BackPanel())), m_webBrowser(new QTextBrowser(m_pages)), m_pnlStatus(new QLabel(this)),
      m_gauge(new QProgressBar(this))
{
    SetModuleId(TModuleID::miWebBrowser);
    SetCaption(tr("Webbrowser"));
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    m_btnBack = AddTextToolButton(toolBar, QStringLiteral("btnBack"), tr("Back"));
    m_btnNext = AddTextToolButton(toolBar, QStringLiteral("btnNext"), tr("Forward"));
    m_btnStop = AddTextToolButton(toolBar, QStringLiteral("btnStop"), tr("Stop"));
    QToolButton* refresh = AddTextToolButton(toolBar, QStringLiteral("btnRefresh"), tr("Refresh"));
    m_btnFavorites = AddTextToolButton(toolBar, QStringLiteral("btnFavorites"), tr("Save link..."));
    AddSettingsButton(toolBar, QStringLiteral("btnSettings"), tr("Settings..."));
    m_edtURL->setObjectName(QStringLiteral("edtURL"));
    m_btnGo->setObjectName(QStringLiteral("btnGo"));
    m_btnGo->setText(tr("Go"));
    m_webBrowser->setObjectName(QStringLiteral("WebBrowser1"));
    // Clicked links come back through anchorClicked to Navigate, so a web link in a local page can
    // switch to the web engine instead of being loaded as text.
    m_webBrowser->setOpenLinks(false);
    m_pages->addWidget(m_webBrowser);
    m_pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    m_gauge->setObjectName(QStringLiteral("Gauge1"));
    m_gauge->setRange(0, 100);
    m_gauge->hide();
    auto* address = new QHBoxLayout;
    address->addWidget(new QLabel(tr("Address:"), this));
    address->addWidget(m_edtURL, 1);
    address->addWidget(m_btnGo);
    WorkColumn().insertLayout(0, address);
    auto* status = new QHBoxLayout;
    status->addWidget(m_pnlStatus, 1);
    status->addWidget(m_gauge);
    WorkColumn().addLayout(status);
    (new QVBoxLayout(BackPanel()))->addWidget(m_pages);
    // The view is chosen at the click, not when connecting: the shown page changes with each kind
    // of address, and m_webView is null until the first web page.
    connect(m_btnBack, &QToolButton::clicked, this, [this] { ShowsWebPage() ? m_webView->back() : m_webBrowser->backward(); });
    connect(m_btnNext, &QToolButton::clicked, this, [this] { ShowsWebPage() ? m_webView->forward() : m_webBrowser->forward(); });
    // Stop needs the web view to exist, not to be the page shown, because a load can go on after
    // the text browser has come to the front.
    connect(m_btnStop, &QToolButton::clicked, this, [this] {
        if (m_webView)
            m_webView->stop();
    });
    connect(refresh, &QToolButton::clicked, this, [this] { ShowsWebPage() ? m_webView->reload() : m_webBrowser->reload(); });
    connect(m_webBrowser, &QTextBrowser::historyChanged, this, [this] { UpdateHistoryButtons(); });
    connect(m_webBrowser, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& url) { m_edtURL->setText(url.toString(QUrl::PreferLocalFile)); });
    connect(m_webBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A relative link is resolved against the page shown: "b.html" clicked in /docs/a.html
        // becomes /docs/b.html as a full file URL. Navigate gets no base of its own, so this has
        // to happen first.
        Navigate(url.isRelative() ? m_webBrowser->source().resolved(url).toString() : url.toString());
    });
    connect(m_btnGo, &QToolButton::clicked, this, [this] { Navigate(m_edtURL->text()); });
    connect(m_edtURL, &QLineEdit::returnPressed, this, [this] { Navigate(m_edtURL->text()); });
    connect(m_btnFavorites, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SaveLink(); }); });
    m_btnBack->setEnabled(false);
    m_btnNext->setEnabled(false);
    m_btnStop->setEnabled(false);
}

TfrmWebBrowserOverView::~TfrmWebBrowserOverView() = default;

TZVWebBrowserData& TfrmWebBrowserOverView::Module() const
{
    return WebBrowserModuleOf(*this);
}

TPrivateWebView& TfrmWebBrowserOverView::WebView()
{
    if (m_webView)
        return *m_webView;
    // The silent option is handed over once, at creation. ApplyParams must therefore have read the
    // flags before the first web page is shown; a later change of m_silent does not reach an
    // existing view.
    m_webView = new TPrivateWebView({.silent = m_silent}, m_pages);
    m_webView->setObjectName(QStringLiteral("WebEngine1"));
    m_pages->addWidget(m_webView);
    connect(m_webView, &QWebEngineView::titleChanged, this, [this](const QString& title) { ShowWebTitle(title); });
    connect(m_webView, &QWebEngineView::loadStarted, this, [this] { ShowProgress(0); });
    connect(m_webView, &QWebEngineView::loadProgress, this, [this](int percent) { ShowProgress(percent); });
    // The success flag is ignored on purpose of the controls: a failed load also has to hide the
    // gauge and disable Stop. The field takes the view's own URL, which may differ from the one
    // requested after a redirect.
    connect(m_webView, &QWebEngineView::loadFinished, this, [this](bool) {
        ShowProgress(m_gauge->maximum());
        m_edtURL->setText(m_webView->url().toString());
        // The start page's own load leaves one entry, so nothing happens yet. When the next page
        // has loaded the count is 2, and clearing leaves that page alone. This comes before
        // UpdateHistoryButtons so that Back is disabled at once.
        if (m_startPageOutOfHistory && m_webView->history()->count() > 1) {
            m_webView->history()->clear(); // all but the page shown
            m_startPageOutOfHistory = false;
        }
        UpdateHistoryButtons();
    });
    // The engine reports an empty URL when the pointer leaves a link, which clears the status
    // line.
    connect(m_webView->page(), &QWebEnginePage::linkHovered, this, [this](const QString& url) { ShowStatus(url); });
    // Forwards the engine's asynchronous completion as printed, the signal RenderPage waits for.
    connect(m_webView, &QWebEngineView::printFinished, this, &TfrmWebBrowserOverView::printed);
    return *m_webView;
}

bool TfrmWebBrowserOverView::ShowsWebPage() const
{
    // The null test comes first; callers rely on a true result to use m_webView without checking
    // it.
    return m_webView && m_pages->currentWidget() == m_webView;
}

void TfrmWebBrowserOverView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    ApplyParams(Params());
}

void TfrmWebBrowserOverView::ApplyParams(const QString& params)
{
    TZVModuleParamCommand command(params);
    const QString url = command.ParamList().GetParam(QStringLiteral("url"));
    m_linkCaption = command.ParamList().GetParam(QStringLiteral("ca"));
    const QString flags = command.ParamList().GetParam(QStringLiteral("pa"));
    // Flags are searched for anywhere in "pa", so their order does not matter. "-s" works in
    // reverse: its presence turns silent mode off.
    m_kioskMode = flags.contains(QStringLiteral("-k"));
    m_silent = !flags.contains(QStringLiteral("-s"));
    // Without a start address there is no start page to drop from the history.
    m_startPageOutOfHistory = flags.contains(QStringLiteral("-n")) && !url.isEmpty();
    for (QWidget* control : std::initializer_list<QWidget*>{m_edtURL, m_btnGo, m_btnFavorites})
        control->setVisible(!m_kioskMode);
    // The address can be edited in the user's own container or without a party; in other
    // containers the field is visible but disabled, unless "-k" hides it.
    const bool myWork = Party() && Party()->GetContainerType() == ContainerType::ctUser;
    m_edtURL->setEnabled(myWork || !Party());
    m_btnFavorites->setEnabled(myWork || !Party());
    if (!m_linkCaption.isEmpty()) {
        SetCaption(m_linkCaption);
        SetCaptionBarText(QStringLiteral("  ") + m_linkCaption);
    }
    if (url.isEmpty())
        return;
    // A placeholder until loadFinished or sourceChanged writes the address of the page that was
    // reached.
    m_edtURL->setText(tr("Loading..."));
    Navigate(url);
}

bool TfrmWebBrowserOverView::IsSameCommand(const QString& paramCommand) const
{
    TZVModuleParamCommand command(paramCommand);
    return ReuseFor(command.ParamList().GetParam(QStringLiteral("url"))).reused;
}

bool TfrmWebBrowserOverView::TakeSameCommand(const QString& paramCommand)
{
    TZVModuleParamCommand command(paramCommand);
    const QString url = command.ParamList().GetParam(QStringLiteral("url"));
    // Must be asked before the field is overwritten below, because ReuseFor compares the command's
    // address with the field's text.
    const TReuse reuse = ReuseFor(url);
    if (reuse.navigates)
        m_edtURL->setText(tr("Loading..."));
    if (!reuse.reused)
        return false;
    // The caption is taken even when the frame keeps its page, so the same address opened under
    // another link name gets that name with the next title change.
    m_linkCaption = command.ParamList().GetParam(QStringLiteral("ca"));
    if (reuse.navigates)
        Navigate(url);
    return true;
}

TfrmWebBrowserOverView::TReuse TfrmWebBrowserOverView::ReuseFor(const QString& url) const
{
    TRegItem* settingsTree = SessionFrameData().Settings();
    // Without a settings tree the frame acts as if "NewTab" were on and "DefaultBrowser" off.
    const std::optional<TZVWebBrowserSettings> settings =
        settingsTree ? std::optional(TZVWebBrowserSettings(WebBrowserSettingsRoot(*settingsTree))) : std::nullopt;
    const bool defaultBrowser = settings && settings->GetDefaultBrowser();
    const bool newTab = !settings || settings->GetNewTab();
    const QString current = m_edtURL->text();
    // With page A open and "NewTab" on, a command for A reuses the frame without reloading, and
    // one for B is declined so that A stays. The texts are compared exactly, so an address the
    // engine has rewritten counts as a different page.
    if (newTab && !current.isEmpty() && current != kBlank && !defaultBrowser)
        return {.reused = current == url, .navigates = false};
    return {.reused = !defaultBrowser, .navigates = true};
}

QString TfrmWebBrowserOverView::Address() const
{
    return m_edtURL->text();
}

void TfrmWebBrowserOverView::Navigate(const QString& address)
{
    const TWebAddress target = WebAddressOf(address);
    // This test goes before the target kinds, since it decides for the web engine. The early
    // return skips UpdateHistoryButtons because the engine's history changes later, and
    // loadFinished updates the buttons then.
    if (TPrivateWebView::ShowsPage(target.url)) {
        TPrivateWebView& view = WebView();
        m_pages->setCurrentWidget(&view);
        view.load(target.url);
        ShowStatus(QString());
        return;
    }
    switch (target.target) {
    case TWebTarget::BrowserView:
        m_pages->setCurrentWidget(m_webBrowser);
        m_webBrowser->setSource(target.url);
        ShowStatus(QString());
        break;
    // The view keeps its page; only the field and the status line show the address handed to the
    // system.
    case TWebTarget::SystemHandler:
        m_edtURL->setText(target.url.toString());
        QDesktopServices::openUrl(target.url);
        ShowStatus(tr("Opened in the system's handler: %1").arg(target.url.toString()));
        break;
    case TWebTarget::Refused:
        ShowStatus(tr("This address is not opened: %1").arg(address));
        break;
    }
    UpdateHistoryButtons();
}

void TfrmWebBrowserOverView::ShowWebTitle(const QString& title)
{
    // In kiosk mode the page's own title is not shown, just the link's name or the default
    // caption.
    if (m_kioskMode) {
        ShowCaption(m_linkCaption.isEmpty() ? tr("Webbrowser") : m_linkCaption);
        return;
    }
    if (!m_linkCaption.isEmpty())
        ShowCaption(m_linkCaption);
    const QString named = m_linkCaption.isEmpty() ? tr("Webbrowser") : m_linkCaption;
    // A link named "News" on a page titled "Today" gives "  News - Today"; without a link name the
    // default caption takes its place.
    SetCaptionBarText(QStringLiteral("  ") + named + QStringLiteral(" - ") + title);
}

void TfrmWebBrowserOverView::ShowProgress(int percent)
{
    // The range ends at 100, so 99 still counts as loading, while 100 hides the gauge and disables
    // Stop.
    const bool loading = percent < m_gauge->maximum();
    m_gauge->setValue(percent);
    m_gauge->setVisible(loading);
    m_btnStop->setEnabled(loading);
}

void TfrmWebBrowserOverView::UpdateHistoryButtons()
{
    // The two views keep separate histories, so the buttons describe the one in front and need
    // updating whenever the view changes.
    const bool web = ShowsWebPage();
    m_btnBack->setEnabled(web ? m_webView->history()->canGoBack() : m_webBrowser->isBackwardAvailable());
    m_btnNext->setEnabled(web ? m_webView->history()->canGoForward() : m_webBrowser->isForwardAvailable());
}

void TfrmWebBrowserOverView::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    // The preview can request painting more than once, for example after a change of paper
    // settings, so RenderPage must be repeatable.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &TfrmWebBrowserOverView::RenderPage);
    preview.exec();
}

void TfrmWebBrowserOverView::RenderPage(QPrinter* printer)
{
    // The preview paints synchronously; the web engine prints asynchronously.
    QEventLoop rendering;
    bool done = false;
    // Connected before printing starts, because the text browser emits printed from within
    // PrintTo. The loop is the context object, so the connection ends with it and the captured
    // locals are not used afterwards.
    connect(this, &TfrmWebBrowserOverView::printed, &rendering, [&done, &rendering] {
        done = true;
        rendering.quit();
    });
    PrintTo(*printer);
    // If printed has already come, quit() ran before the loop started and had no effect; entering
    // exec() then would wait forever.
    if (!done)
        rendering.exec();
}

void TfrmWebBrowserOverView::PrintTo(QPrinter& printer)
{
    if (ShowsWebPage()) {
        // Returns before the page is printed, so the printer must stay alive until printed is
        // emitted; RenderPage ensures this by waiting.
        m_webView->print(&printer);
        return;
    }
    m_webBrowser->print(&printer);
    // The text browser has finished by now, so the signal is emitted here to give callers the same
    // completion for both views.
    emit printed(true);
}

void TfrmWebBrowserOverView::ShowStatus(const QString& text)
{
    m_pnlStatus->setText(text.isEmpty() ? QString() : QStringLiteral("  ") + text);
}

void TfrmWebBrowserOverView::SaveLink()
{
    TfrmAddURL dialog(this);
    dialog.SetLink(m_edtURL->text(), Caption());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Fetched after the dialog closes, so the link is added to the list as stored at that moment,
    // not as it was when the dialog opened.
    const std::unique_ptr<DataSet> links = Module().GetLinks();
    if (!PutLink(*links, dialog, SessionFrameData().LoginUser().ID()))
        return;
    // Saving comes before refreshing, so the rebuilt menu and navigator items can include the new
    // link.
    Module().SaveLinks(*links);
    Module().RefreshLinks();
}

} // namespace qor
