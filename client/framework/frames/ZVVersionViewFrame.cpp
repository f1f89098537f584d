/*
 * Shows one version of a record at a time and offers to edit the newest. InitializeFrame binds the
 * version panel, reads the GUID and then shows the newest version; a later pick in the panel comes
 * back through ShowVersion. Each showing fills the preview, hands the row to the panel and then
 * sets the Edit button from what the panel says.
 */
#include "ZVVersionViewFrame.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "FrameFocus.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "NoteToolBar.h"
#include "PreViewRich.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Tags the button and also picks its answer in UpdateViewToolBar, so both uses have to share one
// value.
constexpr int kEditTag = 2;
const QString kGuidParam = QStringLiteral("IPGUID");

} // namespace

// Builds the controls without loading data: the virtual FillPreview and FetchVersions can't reach
// the derived class until its constructor has run, so InitializeFrame calls for them.
TZVVersionViewFrame::TZVVersionViewFrame(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, const QString& caption,
                                         int helpContext, const QString& editGuidParam)
    : TZVToolFrame(owner, bus), m_editGuidParam(editGuidParam)
{
    SetModuleId(moduleId);
    SetCaption(caption);
    SetCanPrint(true);
    SetHelpContext(this, helpContext);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnEdit->setProperty("tag", kEditTag);
    connect(m_btnEdit, &QToolButton::clicked, this, &TZVVersionViewFrame::OpenEditor);
    QWidget* paper = BackPanel();
    m_preview = Named(new TfrmPreViewRich(paper), QStringLiteral("PreviewFrame"));
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    m_versionInfo = Named(new TfrmVersionInfo(this), QStringLiteral("frmVersionInfo1"));
    auto* layout = new QVBoxLayout(paper);
    layout->addWidget(m_preview);
    layout->addStretch();
    // Placed in the work column and not on the paper, so the panel stays in sight while the paper
    // scrolls.
    WorkColumn().addWidget(m_versionInfo);
    FocusFrameOnClick(*this, {paper, WorkSpace()->viewport(), m_versionInfo});
}

// Defined here because the header only declares DataSet, and destroying the unique_ptr needs the
// full type.
TZVVersionViewFrame::~TZVVersionViewFrame() = default;

void TZVVersionViewFrame::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_versionInfo->SetParty(Party());
    m_versionInfo->SetFieldNames(QStringLiteral("Version"), QStringLiteral("CreatedBy"), QStringLiteral("Created"));
    m_versionInfo->SetonVerChange([this](int version) { ShowVersion(version); });
    // The panel receives a plain pointer, so the view keeps the rows in m_versions. The next fetch
    // replaces and frees them.
    m_versionInfo->SetOnNeedRecord([this] {
        m_versions = FetchVersions();
        return m_versions.get();
    });
    TZVModuleParamCommand command(Params());
    // A missing or blank parameter leaves m_guid as it was.
    if (const QString guid = command.ParamList().GetParam(kGuidParam).trimmed(); !guid.isEmpty())
        m_guid = guid;
    ReadParams(command.ParamList());
    if (ViewState() == TViewState::vsView)
        ShowVersion(-1);
}

void TZVVersionViewFrame::ReadParams(const TZVParamList&) {}

// FillPreview must return a row set, as it is dereferenced at once; it is freed on return. The
// tool bar comes last because it asks the panel about the row just loaded.
void TZVVersionViewFrame::ShowVersion(int version)
{
    const std::unique_ptr<DataSet> shown = FillPreview(version);
    m_versionInfo->LoadFromRow(*shown);
    UpdateViewToolBar();
}

// One macro closes this view and opens the same module for editing. The GUID goes under the name
// the derived view chose, which may differ from "IPGUID".
void TZVVersionViewFrame::OpenEditor()
{
    TZVMacroCommand macro;
    macro.SetClose(true);
    TZVOpenModuleCommand& open = macro.Module();
    open.SetModuleID(ModuleIDToInt(ModuleId()));
    open.SetCommand(TModuleCommand::mcEdit);
    open.ParamCommand().SetViewState(TViewState::vsEdit);
    open.ParamCommand().ParamList().AddParam(m_editGuidParam, m_guid);
    ExecuteCommand(this, macro.ToString());
}

void TZVVersionViewFrame::UpdateViewToolBar()
{
    const bool canEdit = m_versionInfo->IsNewestVersion() && !m_versionInfo->IsDeleted();
    // A rule without an answer for this tag leaves the button as it is.
    if (const std::optional<bool> enabled = UpdateFrameToolBar(FrameToolBarInputOf(*this, canEdit)).Enabled(kEditTag))
        m_btnEdit->setEnabled(*enabled);
}

void TZVVersionViewFrame::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateViewToolBar();
}

} // namespace qor
