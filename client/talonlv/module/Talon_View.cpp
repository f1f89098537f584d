/*
 * Shows one talon in a preview and offers a command that opens it for editing. InitializeFrame()
 * reads the talon's id from the frame parameters, ShowTalon() renders it and remembers its
 * casebook keys and whether it is deleted, and UpdateToolBar() turns that into enabled buttons.
 * The Edit button builds its command from those same remembered values when it is clicked, so they
 * must be loaded first.
 */
#include "Talon_View.h"

#include "ControlHelpers.h"
#include "PreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "ParamList.h"
#include "PartyToolBars.h"
#include "TalonLvFacade.h"
#include "Talon_Data.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {
// The key under which UpdateFrameToolBar() reports on the Edit button; the button carries the same
// number as its "tag" property.
constexpr int kEditButtonTag = 2;
} // namespace

TfrmTalonView::TfrmTalonView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_preview(Named(new TfrmPreViewRich(BackPanel()), QStringLiteral("Preview")))
{
    SetModuleId(TModuleID::miTalon);
    SetCaption(tr("View Talon"));
    SetCanPrint(true);
    QToolButton* close = AddTextToolButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    m_btnEdit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnEdit->setProperty("tag", kEditButtonTag);
    // Edit stays off until UpdateToolBar() knows that a talon was found and is not deleted.
    m_btnEdit->setEnabled(false);
    connect(close, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { ExecuteCommand(this, EditCommandText()); });
    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(m_preview);
    layout->addStretch();
}

void TfrmTalonView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVModuleParamCommand command;
    command.Parse(Params());
    m_talonId = command.ParamList().GetParam(QStringLiteral("TALONGUID")).trimmed();
    // In other view states nothing is loaded and m_deleted keeps its initial true, so Edit stays
    // disabled. The toolbar update comes last because it depends on what ShowTalon() found.
    if (ViewState() == TViewState::vsView)
        ShowTalon();
    UpdateToolBar();
}

void TfrmTalonView::ShowTalon()
{
    using namespace TalonLvFacade::Fields;
    const std::unique_ptr<DataSet> row = TalonModuleOf(*this).RenderTalonPreview(*m_preview, m_talonId);
    // A talon that was not found counts as deleted. The empty test stands first so that no field
    // is read from a missing row.
    m_deleted = row->IsEmpty() || row->FieldByName(kDeleted).AsBoolean();
    if (row->IsEmpty())
        return;
    m_journalTypeId = row->FieldByName(kJournalTypeId).AsInteger();
    m_patientId = row->FieldByName(kPatientId).AsInteger();
}

QString TfrmTalonView::EditCommandText() const
{
    // The journal part names the casebook to open and the module part the editor with this talon
    // in it.
    TZVMacroCommand macro;
    macro.SetClose(true);
    macro.Journal().SetJournalTypeID(m_journalTypeId);
    macro.Journal().SetPatientID(m_patientId);
    macro.Journal().SetShowPopUps(false);
    macro.Module().SetModuleID(ModuleIDToInt(TModuleID::miTalon));
    macro.Module().SetCommand(TModuleCommand::mcEdit);
    macro.Module().ParamCommand().SetViewState(TViewState::vsEdit);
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
    // Without a party the rights in the input keep their defaults.
    if (Party())
        input.party = Party()->Rights();
    input.modified = IsModified();
    input.viewState = ViewState();
    input.moduleId = TModuleID::miTalon;
    input.canEdit = !m_deleted;
    const FrameToolBarState state = UpdateFrameToolBar(input);
    // A deleted talon disables Edit whatever the toolbar rules say. For other talons the rule
    // decides, and if there is none for this tag the button is enabled.
    m_btnEdit->setEnabled(state.Enabled(kEditButtonTag).value_or(!m_deleted) && !m_deleted);
    SetCanCopyLink(!m_deleted);
}

void TfrmTalonView::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    // The party's rights feed the toolbar rules, so the buttons are worked out again.
    UpdateToolBar();
}

void TfrmTalonView::DoStyleChanged(TModuleID moduleID)
{
    TZVToolFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

} // namespace qor
