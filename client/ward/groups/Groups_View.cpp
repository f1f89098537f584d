/*
 * Shows one group or one group appointment in a preview and hands the same row to the editor on
 * request. InitializeFrame reads from the frame's parameters which of the two ids applies and
 * renders the preview, but only in view state. Edit turns that id back into a macro command that
 * closes this frame and opens the groups module for editing. A negative id counts as not set
 * throughout.
 */
#include "Groups_View.h"

#include "ControlHelpers.h"
#include "Groups_Data.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "PreViewRich.h"
#include "ZVShadowPanel.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

TfrmGroupsView::TfrmGroupsView(QWidget* owner)
    : TZVToolFrame(owner), m_preview(Named(new TfrmPreViewRich, QStringLiteral("PreViewRich")))
{
    SetCaption(tr("View group"));
    CaptionLabel()->setText(Caption());
    SetModuleId(TModuleID::miGroups);
    QToolButton* close = AddTextToolButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    QToolButton* edit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    connect(close, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(edit, &QToolButton::clicked, this, &TfrmGroupsView::Edit);
    BackPanel()->setMinimumHeight(249);
    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(m_preview);
    layout->addStretch();
}

void TfrmGroupsView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVModuleParamCommand params;
    params.Parse(Params());
    // Groups and appointments share the one row id, so the parameter's name alone tells what the
    // number means. A blank value counts as absent, and the group wins when both parameters are
    // filled.
    if (!params.ParamList().GetParam(kGroupsParam).trimmed().isEmpty()) {
        m_groupId = params.DataRowID();
    } else if (!params.ParamList().GetParam(kAppointsParam).trimmed().isEmpty()) {
        m_appointmentId = params.DataRowID();
        SetCaption(tr("View group appointment"));
        CaptionLabel()->setText(Caption());
    }
    if (ViewState() != TViewState::vsView)
        return;
    TZVGroupsData& module = GroupsModuleOf(*this);
    if (m_appointmentId < 0)
        module.RenderGroupPreview(*m_preview, m_groupId, true);
    else
        module.RenderAppointmentPreview(*m_preview, m_appointmentId, true);
}

void TfrmGroupsView::Edit()
{
    if (m_appointmentId < 0 && m_groupId < 0)
        return;
    TZVMacroCommand command;
    command.SetClose(true);
    command.Module().SetModuleID(ModuleIDToInt(TModuleID::miGroups));
    command.Module().SetCommand(TModuleCommand::mcEdit);
    TZVModuleParamCommand& params = command.Module().ParamCommand();
    params.SetViewState(TViewState::vsEdit);
    // Id and parameter name must follow the same test: 7 sent with kGroupsParam is group 7, with
    // kAppointsParam appointment 7.
    params.SetDataRowID(m_appointmentId >= 0 ? m_appointmentId : m_groupId);
    params.ParamList().AddParam(m_appointmentId >= 0 ? kAppointsParam : kGroupsParam, QStringLiteral("True"));
    ExecuteCommand(this, command.ToString());
}

void TfrmGroupsView::DoStyleChanged(TModuleID moduleId)
{
    TZVToolFrame::DoStyleChanged(moduleId);
    m_preview->Reformat();
}

} // namespace qor
