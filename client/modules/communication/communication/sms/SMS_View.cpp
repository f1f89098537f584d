/*
 * Shows one SMS record read-only, as a rendered preview, and offers to edit it or copy it into a
 * new message. The frame's parameters supply the record id and the sent state; ReadCommand checks
 * them and stores the id, which the preview and both buttons then use. The record is therefore
 * unknown until InitializeFrame has run.
 */
#include "SMS_View.h"

#include "ControlHelpers.h"
#include "Error.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "PreViewRich.h"
#include "SMS_Commands.h"
#include "SMS_Data.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 132003;

} // namespace

TfrmSMSView::TfrmSMSView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_preview(new TfrmPreViewRich(this)), m_noteStrip(new TfrmNotatInfo(this))
{
    SetCaption(tr("View SMS"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnCopy = AddTextToolButton(toolBar, QStringLiteral("btnCopy"), tr("&Copy"));
    m_noteStrip->setObjectName(QStringLiteral("frmNotatInfo"));
    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(m_preview);
    layout->addStretch();
    WorkSpace()->setWidgetResizable(true);
    WorkColumn().addWidget(m_noteStrip);

    connect(m_btnEdit, &QToolButton::clicked, this, [this] {
        ExecuteCommand(this,
                       SMSCommandText(TModuleCommand::mcEdit, TViewState::vsEdit, {{QStringLiteral("SMSGUID"), m_id}}, true));
    });
    connect(m_btnCopy, &QToolButton::clicked, this, [this] {
        ExecuteCommand(
            this, SMSCommandText(TModuleCommand::mcNew, TViewState::vsNew,
                                 {{QStringLiteral("NEWCOPY"), QStringLiteral("COPY")}, {QStringLiteral("SMSGUID"), m_id}}, true));
    });
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& linkText, int) { ExecuteCommand(this, linkText); });
}

// The first parameter serves as the id unless a named SMSGUID is present, which then wins. A text
// that does not parse as a GUID throws before the buttons are set, so nothing is rendered for it.
void TfrmSMSView::ReadCommand()
{
    TZVModuleParamCommand params(Params());
    const TZVParamList& list = params.ParamList();
    m_id = FirstParamValue(list);
    const QString named = list.GetParam(QStringLiteral("SMSGUID"));
    if (!named.isEmpty())
        m_id = named;
    if (QUuid::fromString(m_id).isNull())
        throw Exception(QStringLiteral("'%1' is not a valid GUID").arg(m_id));
    // Anything but the exact value "SENT", including a missing parameter, counts as unsent and
    // enables Edit instead of Copy.
    const bool sent = list.GetParam(QStringLiteral("SENT")) == QLatin1StringView("SENT");
    m_btnEdit->setEnabled(!sent);
    m_btnCopy->setEnabled(sent);
}

// ReadCommand must run before the rendering, which needs the id it stores. The note strip gets its
// party first, as OfferCopyLink later questions the strip.
void TfrmSMSView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_noteStrip->SetParty(Party());
    ReadCommand();
    if (ViewState() == TViewState::vsView) {
        RenderSMSPreview(*m_preview, m_id);
        m_noteStrip->hide();
        m_noteStrip->SetEditMode(false);
        OfferCopyLink();
    }
}

// Called again after a change of party, so that the copy-link option follows what the note strip
// then reports.
void TfrmSMSView::OfferCopyLink()
{
    SetCanCopyLink(m_noteStrip->IsLatestVersion());
}

void TfrmSMSView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    // A style change can arrive before the command has been read; with no id yet there is nothing
    // to render again.
    if (!m_id.isEmpty())
        RunReportingErrors([this] { RenderSMSPreview(*m_preview, m_id); });
}

void TfrmSMSView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    OfferCopyLink();
}

} // namespace qor
