/*
 * Shows one case and reloads both the preview and the version strip whenever another version is
 * picked. InitializeFrame connects the strip, then ParseViewCommand turns the opening parameters
 * into members, and ShowCase loads from those members. UpdateViewToolBar reads the strip's state,
 * so it has to follow ShowCase. Edit and the jumps in the preview leave the frame as command texts
 * through ExecuteCommand.
 */
#include "Case_View.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

// Set as the Edit button's tag and used again in UpdateViewToolBar to look up that button's state,
// so both places must use the same number.
constexpr int kEditTag = 2;

} // namespace

TfrmCaseView::TfrmCaseView(QWidget* owner, TZVBusDispatcher& bus) : TZVToolFrame(owner, bus)
{
    SetModuleId(TModuleID::micaseplan);
    SetCaption(tr("View Case"));
    CaptionLabel()->setText(Caption());
    SetCanPrint(true);
    SetHelpContext(this, kHelpContext);
    m_btnClose = AddTextToolButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnEdit->setProperty("tag", kEditTag);
    connect(m_btnClose, &QToolButton::clicked, this, [this] { CloseFrame(); });
    // The lambda captures this, so the case sent to the editor is the one held at the click, not
    // at construction.
    connect(m_btnEdit, &QToolButton::clicked, this, [this] {
        TZVMacroCommand macro;
        macro.SetClose(true);
        TZVOpenModuleCommand& open = macro.Module();
        open.SetModuleID(ModuleIDToInt(ModuleId()));
        open.SetCommand(TModuleCommand::mcEdit);
        open.ParamCommand().SetViewState(TViewState::vsEdit);
        open.ParamCommand().ParamList().AddParam(QStringLiteral("CaseGUID"), m_caseGuid);
        ExecuteCommand(this, macro.ToString());
    });
    QWidget* paper = BackPanel();
    paper->setMinimumHeight(249);
    m_preview = Named(new TfrmPreViewRich(paper), QStringLiteral("PreviewFrame"));
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    m_versionInfo = Named(new TfrmVersionInfo(this), QStringLiteral("frmVersionInfo1"));
    auto* layout = new QVBoxLayout(paper);
    layout->addWidget(m_preview);
    layout->addStretch();
    WorkColumn().addWidget(m_versionInfo);
}

TfrmCaseView::~TfrmCaseView() = default;

void TfrmCaseView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The party and both callbacks are in place before ParseViewCommand, which may already load a
    // row into the strip.
    m_versionInfo->SetParty(Party());
    m_versionInfo->SetFieldNames(kVersion, kCreatedBy, kCreated);
    m_versionInfo->SetonVerChange([this](int version) { ShowVersion(version); });
    m_versionInfo->SetOnNeedRecord([this] { return Versions(); });
    ParseViewCommand();
}

const DataSet* TfrmCaseView::Versions()
{
    // The strip gets a bare pointer, so the frame keeps the set alive in m_versions. The next call
    // replaces the set and ends the life of the earlier pointer.
    m_versions = FacadeProxy::Call(CaseModule(*this).Session(), GetCaseVersions, m_caseGuid);
    return m_versions.get();
}

void TfrmCaseView::ParseViewCommand()
{
    TZVModuleParamCommand command;
    command.Parse(Params());
    const TZVParamList& params = command.ParamList();
    // A missing or non-numeric parameter keeps the current value: "3" gives 3, while "" or "x"
    // gives the value passed in.
    const auto number = [&params](const char* name, int current) {
        bool ok = false;
        const int value = params.GetParam(QString::fromLatin1(name)).trimmed().toInt(&ok);
        return ok ? value : current;
    };
    if (const QString guid = params.GetParam(QStringLiteral("IPGUID")).trimmed(); !guid.isEmpty())
        m_caseGuid = guid;
    // The clamp keeps the number within 0 to 2 before the cast: 7 becomes 2 and -3 becomes 0.
    m_kind = static_cast<TCasePart>(std::clamp(number("CaseType", int(m_kind)), 0, 2));
    m_sortOrder = number("SortOrder", m_sortOrder);
    m_sortOrderOcc = number("SortOrderOcc", m_sortOrderOcc);
    // In other view states the parameters are stored but nothing is loaded.
    if (ViewState() != TViewState::vsView)
        return;
    // No version has been picked yet, so -1 is passed in place of a version number.
    ShowCase(-1);
    UpdateViewToolBar();
}

void TfrmCaseView::ShowCase(int version)
{
    // One call fills the preview and returns the row for the strip, so both come from the same
    // load.
    const std::unique_ptr<DataSet> caseRow =
        CaseModule(*this).ShowCasePreview(*m_preview, m_caseGuid, version, m_sortOrderOcc, m_sortOrder, m_kind);
    m_versionInfo->LoadFromRow(*caseRow);
}

void TfrmCaseView::ShowVersion(int version)
{
    m_shownVersion = version;
    ShowCase(version);
    UpdateViewToolBar();
}

void TfrmCaseView::UpdateViewToolBar()
{
    FrameToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.modified = IsModified();
    input.viewState = ViewState();
    input.moduleId = ModuleId();
    input.canEdit = m_versionInfo->IsNewestVersion() && !m_versionInfo->IsDeleted();
    // An empty result means there is no verdict for this tag, and the button keeps its state.
    if (const std::optional<bool> enabled = UpdateFrameToolBar(input).Enabled(kEditTag))
        m_btnEdit->setEnabled(*enabled);
}

void TfrmCaseView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateViewToolBar();
}

void TfrmCaseView::Print()
{
    // Fetches its own set instead of using m_versions, so the filter does not touch the rows lent
    // to the strip. With version 3 shown, only rows whose kVersion is 3 are passed to the report.
    const FacadeDataSet versions = FacadeProxy::Call(CaseModule(*this).Session(), GetCaseVersions, m_caseGuid);
    const int shown = m_versionInfo->Version();
    versions->SetFilter([shown](const Record& row) { return row[kVersion].AsInteger() == shown; });
    versions->SetFiltered(true);
    CaseModule(*this).PrintCases(QString(TZVCaseData::kCardReport), false, *versions);
}

} // namespace qor
