/*
 * Shows one talon read-only and keeps the tool bar in step with the version on screen.
 * InitializeFrame wires the version strip, reads the talon id and shows the current version; a
 * choice in the strip leads back to ShowVersion. ShowVersion stores the journal type and patient
 * of the row it rendered, and EditCommandText builds the edit command from them. UpdateToolBar
 * runs after each change of version or party, since both can decide whether editing is offered.
 */
#include "Talon_View.h"

#include "ControlHelpers.h"
#include "FrameFocus.h"
#include "PreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "ParamList.h"
#include "PartyToolBars.h"
#include "TalonLvFacade.h"
#include "Talon_Data.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"

#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {
// Ties the Edit button to its entry in the state that UpdateFrameToolBar returns; UpdateToolBar
// looks it up by this number.
constexpr int kEditButtonTag = 2;
} // namespace

TfrmTalonView::TfrmTalonView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_preview(Named(new TfrmPreViewRich(BackPanel()), QStringLiteral("Preview"))),
      m_versionInfo(Named(new TfrmVersionInfo(this), QStringLiteral("frmVersionInfo1")))
{
    SetModuleId(TModuleID::miTalon);
    SetCaption(tr("View Talon"));
    SetCanPrint(true);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnEdit->setProperty("tag", kEditButtonTag);
    m_btnEdit->setEnabled(false);
    // The command text is built at the click, not here, so it carries the ids of the row shown at
    // that moment.
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { ExecuteCommand(this, EditCommandText()); });
    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(m_preview);
    layout->addStretch();
    WorkColumn().addWidget(m_versionInfo);
    FocusFrameOnClick(*this, {BackPanel(), WorkSpace()->viewport(), m_versionInfo});
}

// Defined here because m_versions needs the complete DataSet type to be destroyed, and the header
// only declares it.
TfrmTalonView::~TfrmTalonView() = default;

void TfrmTalonView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    m_versionInfo->SetParty(Party());
    m_versionInfo->SetFieldNames(QStringLiteral("Version"), QStringLiteral("CreatedBy"), QStringLiteral("Created"));
    m_versionInfo->SetonVerChange([this](int version) { ReportingFailures([this, version] { ShowVersion(version); }); });
    // The frame owns the version rows and the strip gets a plain pointer. That pointer is valid
    // until the next request replaces m_versions or the frame goes away.
    m_versionInfo->SetOnNeedRecord([this] {
        m_versions = TalonModuleOf(*this).TalonVersions(m_talonId);
        return m_versions.get();
    });
    TZVModuleParamCommand command(Params());
    m_talonId = command.ParamList().GetParam(QStringLiteral("TALONGUID")).trimmed();
    // In other view states nothing is rendered, m_shown stays false and Edit remains disabled.
    if (ViewState() == TViewState::vsView)
        ShowVersion(-1);
    UpdateToolBar();
}

void TfrmTalonView::ShowVersion(int version)
{
    using namespace TalonLvFacade::Fields;
    const std::unique_ptr<DataSet> row = TalonModuleOf(*this).RenderTalonPreview(*m_preview, m_talonId, version);
    // An empty row means there was no talon to show. The ids then keep their earlier values, but
    // m_shown turns editing off.
    m_shown = !row->IsEmpty();
    if (m_shown) {
        // Must precede UpdateToolBar, which asks the strip whether this version can be edited.
        m_versionInfo->LoadFromRow(*row);
        m_journalTypeId = row->FieldByName(kJournalTypeId).AsInteger();
        m_patientId = row->FieldByName(kPatientId).AsInteger();
    }
    UpdateToolBar();
}

QString TfrmTalonView::EditCommandText() const
{
    TZVMacroCommand macro;
    macro.SetClose(true);
    macro.Journal().SetJournalTypeID(m_journalTypeId);
    macro.Journal().SetPatientID(m_patientId);
    macro.Journal().SetShowPopUps(false);
    macro.Module().SetModuleID(ModuleIDToInt(TModuleID::miTalon));
    macro.Module().SetCommand(TModuleCommand::mcEdit);
    macro.Module().ParamCommand().SetViewState(TViewState::vsEdit);
    // The parameters are packed into one text inside the command. "TALONGUID" is the same name
    // InitializeFrame reads.
    TZVParamList params;
    params.AddParam(QStringLiteral("TALONGUID"), m_talonId);
    params.AddParam(QStringLiteral("ContactType"), QStringLiteral("0"));
    params.AddParam(QStringLiteral("Emergency"), QStringLiteral("0"));
    macro.Module().ParamCommand().SetParamsText(params.GetText());
    return macro.ToString();
}

void TfrmTalonView::UpdateToolBar()
{
    FrameToolBarInput input;
    // Without a party the input keeps its default rights.
    if (Party())
        input.party = Party()->Rights();
    input.modified = IsModified();
    input.viewState = ViewState();
    input.moduleId = TModuleID::miTalon;
    const bool editable = m_shown && m_versionInfo->CanEdit();
    input.canEdit = editable;
    const FrameToolBarState state = UpdateFrameToolBar(input);
    // The tool bar state can only take Edit away. With no entry for the tag, editable decides; an
    // entry of true still gives false when editable is false.
    m_btnEdit->setEnabled(state.Enabled(kEditButtonTag).value_or(editable) && editable);
    SetCanCopyLink(editable);
}

void TfrmTalonView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmTalonView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    // The preview is laid out again so that the text already shown follows the changed style.
    m_preview->Reformat();
}

} // namespace qor
