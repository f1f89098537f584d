/*
 * Shows one inpatient stay read-only, in the version picked in the version panel, and leads on to
 * the editor or the printed card. InitializeFrame wires the panel to this frame, takes the stay's
 * guid from the parameters and renders the first preview. Every later choice of version comes back
 * through ShowVersion. ShowStay fills the preview and the panel together, and UpdateViewToolBar
 * then reads the panel to decide on Edit, so it has to run after ShowStay.
 */
#include "InPatient_View.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "InPatient_Data.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "ZVShadowPanel.h"
#include "ZVParty.h"
#include "frmVersionInfo.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

// Ties the Edit button to the shared tool bar rules: the button carries it as its "tag" property,
// and UpdateViewToolBar asks for the verdict under the same number.
constexpr int kEditTag = 2;

} // namespace

TfrmInPatientView::TfrmInPatientView(QWidget* owner, TZVBusDispatcher& bus) : TZVToolFrame(owner, bus)
{
    SetModuleId(TModuleID::miInPatient);
    SetCaption(tr("View inpatient"));
    CaptionLabel()->setText(Caption());
    SetCanPrint(true);
    SetHelpContext(this, kHelpContext);
    m_btnClose = AddTextToolButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnEdit->setProperty("tag", kEditTag);
    connect(m_btnClose, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] {
        TZVMacroCommand macro;
        macro.SetClose(true);
        TZVOpenModuleCommand& open = macro.Module();
        open.SetModuleID(ModuleIDToInt(ModuleId()));
        open.SetCommand(TModuleCommand::mcEdit);
        open.ParamCommand().SetViewState(TViewState::vsEdit);
        // The guid travels under the same parameter that InitializeFrame reads here.
        open.ParamCommand().ParamList().AddParam(QString(TZVInPatientData::kStayParam), m_stayGuid);
        ExecuteCommand(this, macro.ToString());
    });
    QWidget* paper = BackPanel();
    m_preview = Named(new TfrmPreViewRich(paper), QStringLiteral("PreviewFrame"));
    // A jump in the preview carries a command text, which is run as if this frame had issued it.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    m_versionInfo = Named(new TfrmVersionInfo(this), QStringLiteral("frmVersionInfo1"));
    auto* layout = new QVBoxLayout(paper);
    layout->addWidget(m_preview);
    layout->addStretch();
    WorkColumn().addWidget(m_versionInfo);
}

TfrmInPatientView::~TfrmInPatientView() = default;

void TfrmInPatientView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The panel gets its party, field names and callbacks before ShowStay loads a row into it.
    m_versionInfo->SetParty(Party());
    m_versionInfo->SetFieldNames(kVersion, kCreatedBy, kCreated);
    m_versionInfo->SetonVerChange([this](int version) { ShowVersion(version); });
    m_versionInfo->SetOnNeedRecord([this] { return Versions(); });
    TZVModuleParamCommand command;
    command.Parse(Params());
    // A missing or blank guid leaves m_stayGuid as it was.
    if (const QString guid = command.ParamList().GetParam(QString(TZVInPatientData::kStayParam)).trimmed(); !guid.isEmpty())
        m_stayGuid = guid;
    if (ViewState() == TViewState::vsView) {
        ShowStay(-1);
        UpdateViewToolBar();
    }
    SetCaption(InPatientModule(*this).InMyWork() ? tr("View inpatient") : tr("View care episode"));
    CaptionLabel()->setText(Caption());
}

const DataSet* TfrmInPatientView::Versions()
{
    // The member keeps the fetched versions alive, because the panel receives only a plain
    // pointer. That pointer is valid until the next call replaces the data set.
    m_versions = FacadeProxy::Call(InPatientModule(*this).Session(), GetStayVersions, m_stayGuid);
    return m_versions.get();
}

void TfrmInPatientView::ShowStay(int version)
{
    // The row that was rendered also feeds the panel, so the preview and the version details
    // describe the same version.
    const std::unique_ptr<DataSet> stay =
        InPatientModule(*this).RenderStay(*m_preview, m_stayGuid, TZVInPatientData::kWithPatient, version);
    m_versionInfo->LoadFromRow(*stay);
}

void TfrmInPatientView::ShowVersion(int version)
{
    ShowStay(version);
    UpdateViewToolBar();
}

void TfrmInPatientView::UpdateViewToolBar()
{
    FrameToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.modified = IsModified();
    input.viewState = ViewState();
    input.moduleId = ModuleId();
    // An older version or a deleted stay can be looked at but not edited. The rights and the view
    // state are weighed in the shared rules along with this.
    input.canEdit = m_versionInfo->IsNewestVersion() && !m_versionInfo->IsDeleted();
    // Without a verdict for this tag the button keeps its present state.
    if (const std::optional<bool> enabled = UpdateFrameToolBar(input).Enabled(kEditTag))
        m_btnEdit->setEnabled(*enabled);
}

// A change of the party's work state can alter what the shared rules allow, so Edit is evaluated
// again.
void TfrmInPatientView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateViewToolBar();
}

void TfrmInPatientView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

void TfrmInPatientView::Print()
{
    TZVInPatientData& module = InPatientModule(*this);
    // The card is printed from a freshly fetched stay and its care providers, not from the
    // contents of the preview.
    auto [main, attachments, careProviders] = FacadeProxy::Call(module.Session(), GetStay, m_stayGuid);
    module.PrintStays(QString(TZVInPatientData::kCardReport), *main, careProviders.get(), false);
}

} // namespace qor
