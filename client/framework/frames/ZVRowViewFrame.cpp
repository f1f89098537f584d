/*
 * Shows one journal row in a preview with a note strip, and keeps the strip, the tool bar and the
 * remembered row and version in agreement. Opening a row, picking a version and changing styles
 * all go through LoadVersion, which fills the preview and then the strip from the same record. The
 * tool bar is a separate step: UpdateToolBar works from what the strip then holds, so it has to
 * follow the load. Signing uses the remembered row and version.
 */
#include "ZVRowViewFrame.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kEditTag = 2;
constexpr int kSignTag = 4;

} // namespace

TZVRowViewFrame::TZVRowViewFrame(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const QString& caption,
                                 int helpContext)
    : TZVToolFrame(owner, bus), m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_preview(Named(new TfrmDataRowPreViewRich(BackPanel()), QStringLiteral("frmPreview")))
{
    SetCaption(caption);
    SetModuleId(moduleId);
    SetHelpContext(this, helpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    QToolButton* sign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    QToolButton* edit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    SetToolButtonTag(*sign, kSignTag);
    SetToolButtonTag(*edit, kEditTag);
    connect(sign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignShownVersion(); }); });
    // The command is built at the click, so it names the row shown at that moment.
    connect(edit, &QToolButton::clicked, this, [this] { ExecuteCommand(this, EditCommand()); });

    m_strip->hide();
    WorkColumn().addWidget(m_strip);
    auto* paper = new QVBoxLayout(BackPanel());
    paper->addWidget(m_preview);
    paper->addStretch();
    m_strip->SetOnVersionSelected(
        [this](QObject*) {
            ReportingFailures([this] {
                // LoadVersion does not touch the tool bar, so the button states are worked out
                // again once the strip holds the picked version.
                LoadVersion(m_dataRowID, m_strip->GetVersion());
                UpdateToolBar();
            });
        },
        this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
}

void TZVRowViewFrame::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The strip gets its party before ShowRow fills it from a row.
    m_strip->SetParty(Party());
    if (!ShowsRowOfParams() || ViewState() != TViewState::vsView)
        return;
    TZVModuleParamCommand params(Params());
    ShowRow(params.DataRowID());
}

void TZVRowViewFrame::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    // A view on the latest version asks for -1 and so gets the newest one again; a view on an
    // older version, say 2 of 5, asks for 2 and stays there.
    if (ShowsRowOfParams() && m_dataRowID > 0)
        ReportingFailures([this] { LoadVersion(m_dataRowID, m_strip->IsLatestVersion() ? -1 : m_version); });
}

QString TZVRowViewFrame::EditCommand() const
{
    return CloseAndEditCommand(ModuleId(), m_dataRowID);
}

void TZVRowViewFrame::ShowRow(int dataRowID)
{
    m_dataRowID = dataRowID;
    LoadVersion(dataRowID, -1);
    m_strip->show();
    m_strip->SetEditMode(false);
    UpdateToolBar();
}

void TZVRowViewFrame::LoadVersion(int dataRowID, int version)
{
    // A busy frame skips change marks, so what the strip reports while it is being filled does not
    // count as an edit.
    const TZVFrameBusyScope busy(*this);
    const std::unique_ptr<DataSet> row = FillPreview(dataRowID, version);
    // Without a record the strip and m_version keep their previous contents.
    if (!row || row->IsEmpty())
        return;
    row->First();
    m_strip->LoadFromRow(*row);
    m_dataRowID = m_strip->DataRowID();
    // Takes the strip's own version number in place of the one asked for: a request for -1 may end
    // as 3, and signing then passes 3.
    m_version = m_strip->GetVersion();
}

void TZVRowViewFrame::UpdateToolBar()
{
    if (!Party())
        return;
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(*Party(), m_strip->ToolBarInput(), IsModified(), ViewState(), ModuleId()));
    m_strip->ApplyMode(state.stripMode);
    ApplyToolButtonStates(*ToolBar(), state.buttons);
    // Read after ApplyMode, so the strip's current mode decides whether a link may be copied.
    SetCanCopyLink(!m_strip->IsEditMode() && m_strip->IsLatestVersion());
}

void TZVRowViewFrame::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TZVRowViewFrame::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVToolFrame::GetDataRowLinks(links, param);
    // Adds one link after those of the base; its patient is 0 when there is no party.
    TZVDataRowLink& link = links.AddLink();
    link.DataRowID = m_strip->DataRowID();
    link.JournalTypeID = m_strip->JournalTypeID();
    link.PatientID = PartyPatientID();
}

void TZVRowViewFrame::SignShownVersion()
{
    // The order matters: if SignVersion throws, nothing is announced and the frame stays open
    // while the click handler reports the failure.
    SignVersion(m_dataRowID, m_version);
    PostDataRowSigned(m_dataRowID);
    CloseFrame();
}

} // namespace qor
