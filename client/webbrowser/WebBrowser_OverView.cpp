/*
 * Runs the browser frame: a tool bar, an address line, a text view and a status line. Addresses
 * from the start parameters, the address line and clicked links go through Navigate, where
 * WebAddressOf decides whether the view shows them, the system opens them or they are refused. The
 * view reports its page back by signal, which keeps the address line in step. Saving a link goes
 * through the module's data set of links.
 */
#include "WebBrowser_OverView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "WebAddresses.h"
#include "WebBrowserFacade.h"
#include "WebBrowser_Data.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmAddURL.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace WebBrowserFacade::Fields;

} // namespace

TfrmWebBrowserOverView::TfrmWebBrowserOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus),
      m_edtURL(new QLineEdit(this)),
      m_btnGo(new QToolButton(this)),
      m_webBrowser(new QTextBrowser(BackPanel())),
      m_pnlStatus(new QLabel(this))
{
    SetModuleId(TModuleID::miWebBrowser);
    SetCaption(tr("Webbrowser"));
    QToolBar& toolBar = *ToolBar();
    QToolButton* close = AddTextToolButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    QToolButton* back = AddTextToolButton(toolBar, QStringLiteral("btnBack"), tr("Back"));
    QToolButton* next = AddTextToolButton(toolBar, QStringLiteral("btnNext"), tr("Forward"));
    QToolButton* refresh = AddTextToolButton(toolBar, QStringLiteral("btnRefresh"), tr("Refresh"));
    m_btnFavorites = AddTextToolButton(toolBar, QStringLiteral("btnFavorites"), tr("Save link..."));
    QToolButton* settings = AddTextToolButton(toolBar, QStringLiteral("btnSettings"), tr("Settings..."));
    m_edtURL->setObjectName(QStringLiteral("edtURL"));
    m_btnGo->setObjectName(QStringLiteral("btnGo"));
    m_btnGo->setText(tr("Go"));
    m_webBrowser->setObjectName(QStringLiteral("WebBrowser1"));
    // The view must not follow links by itself: a click then arrives as anchorClicked and goes
    // through Navigate, where the address can be refused.
    m_webBrowser->setOpenLinks(false);
    m_pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    auto* address = new QHBoxLayout;
    address->addWidget(new QLabel(tr("Address:"), this));
    address->addWidget(m_edtURL, 1);
    address->addWidget(m_btnGo);
    // Index 0 puts the address row above what the base frame has already placed in this column.
    WorkColumn().insertLayout(0, address);
    WorkColumn().addWidget(m_pnlStatus);
    (new QVBoxLayout(BackPanel()))->addWidget(m_webBrowser);
    connect(close, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(back, &QToolButton::clicked, m_webBrowser, &QTextBrowser::backward);
    connect(next, &QToolButton::clicked, m_webBrowser, &QTextBrowser::forward);
    connect(refresh, &QToolButton::clicked, m_webBrowser, &QTextBrowser::reload);
    connect(m_webBrowser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(m_webBrowser, &QTextBrowser::forwardAvailable, next, &QToolButton::setEnabled);
    connect(m_webBrowser, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& url) { m_edtURL->setText(url.toString(QUrl::PreferLocalFile)); });
    connect(m_webBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        Navigate(url.isRelative() ? m_webBrowser->source().resolved(url).toString() : url.toString());
    });
    connect(m_btnGo, &QToolButton::clicked, this, [this] { Navigate(m_edtURL->text()); });
    connect(m_edtURL, &QLineEdit::returnPressed, this, [this] { Navigate(m_edtURL->text()); });
    connect(m_btnFavorites, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SaveLink(); }); });
    connect(settings, &QToolButton::clicked, this, [this] { ShowSettings(); });
    // The history is empty at the start, and the view's signals enable these buttons once there is
    // a page to go to.
    back->setEnabled(false);
    next->setEnabled(false);
}

TZVWebBrowserData& TfrmWebBrowserOverView::Module() const
{
    return WebBrowserModuleOf(*this);
}

void TfrmWebBrowserOverView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    ApplyParams(Params());
}

void TfrmWebBrowserOverView::ApplyParams(const QString& params)
{
    TZVModuleParamCommand command;
    command.Parse(params);
    const QString url = command.ParamList().GetParam(QStringLiteral("url"));
    m_linkCaption = command.ParamList().GetParam(QStringLiteral("ca"));
    // The parameter is searched as text, so "-k" counts wherever it stands in it.
    const bool kiosk = command.ParamList().GetParam(QStringLiteral("pa")).contains(QStringLiteral("-k"));
    for (QWidget* control : std::initializer_list<QWidget*>{m_edtURL, m_btnGo, m_btnFavorites})
        control->setVisible(!kiosk);
    // The address can be edited and a link saved in the user's own container or without a party.
    // Elsewhere both controls are disabled, though the address stays readable unless "-k" hides
    // it.
    const bool myWork = Party() && Party()->GetContainerType() == ContainerType::ctUser;
    m_edtURL->setEnabled(myWork || !Party());
    m_btnFavorites->setEnabled(myWork || !Party());
    if (!m_linkCaption.isEmpty()) {
        // SaveLink later offers this caption as the name of the link.
        SetCaption(m_linkCaption);
        CaptionLabel()->setText(QStringLiteral("  ") + m_linkCaption);
    }
    if (!url.isEmpty())
        Navigate(url);
}

QString TfrmWebBrowserOverView::Address() const
{
    // This is the text of the line, which may be typed but not yet opened.
    return m_edtURL->text();
}

void TfrmWebBrowserOverView::Navigate(const QString& address)
{
    const TWebAddress target = WebAddressOf(address);
    switch (target.target) {
    case TWebTarget::BrowserView:
        // The address line needs no update here, because the view's sourceChanged signal sets it.
        m_webBrowser->setSource(target.url);
        ShowStatus(QString());
        break;
    case TWebTarget::SystemHandler:
        // The view does not change for an address opened outside, so no signal comes and the line
        // is set by hand. The page shown before stays in view.
        m_edtURL->setText(target.url.toString());
        QDesktopServices::openUrl(target.url);
        ShowStatus(tr("Opened in the system's browser: %1").arg(target.url.toString()));
        break;
    case TWebTarget::Refused:
        // The view and the address line stay as they were; the status line names the address as it
        // was given.
        ShowStatus(tr("This address is not opened: %1").arg(address));
        break;
    }
}

void TfrmWebBrowserOverView::ShowStatus(const QString& text)
{
    // The two blanks keep the text off the edge; an empty text clears the line without them.
    m_pnlStatus->setText(text.isEmpty() ? QString() : QStringLiteral("  ") + text);
}

void TfrmWebBrowserOverView::SaveLink()
{
    TfrmAddURL dialog(this);
    dialog.SetLink(m_edtURL->text(), Caption());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The links are fetched after the dialog has closed, so time spent in it does not make the
    // list older. A failure here or in the save reaches the ReportingFailures wrapper around the
    // button's click.
    const std::unique_ptr<DataSet> links = Module().GetLinks();
    // When PutLink returns false, the method ends before anything is stored.
    if (!PutLink(*links, dialog, SessionFrameData().LoginUser().ID()))
        return;
    Module().SaveLinks(*links);
}

} // namespace qor
