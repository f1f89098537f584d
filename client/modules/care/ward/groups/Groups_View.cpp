/*
 * Shows a group or one group appointment as formatted text, with buttons to close and edit and a
 * printable version. InitializeFrame decides from the parameters which of the two ids to set, and
 * rendering and Edit follow that choice. Print takes its rows from the rendered preview instead of
 * loading the data again, so the preview has to be filled first.
 */
#include "Groups_View.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Groups_Data.h"
#include "HelpService.h"
#include "MacroCommand.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PreViewRich.h"
#include "ReportRunner.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

TfrmGroupsView::TfrmGroupsView(QWidget* owner)
    : TZVToolFrame(owner), m_preview(Named(new TfrmPreViewRich, QStringLiteral("PreViewRich")))
{
    SetCaption(tr("View group"));
    SetModuleId(TModuleID::miGroups);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    // A click on the empty workspace focuses the frame.
    setFocusPolicy(Qt::ClickFocus);
    AddCloseButton(*ToolBar(), QStringLiteral("btnClose"), tr("Close"));
    QToolButton* edit = AddTextToolButton(*ToolBar(), QStringLiteral("btnEdit"), tr("&Edit"));
    connect(edit, &QToolButton::clicked, this, &TfrmGroupsView::Edit);
    // A jump in the preview carries a command string, which is executed with this frame as the
    // sender.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    BackPanel()->setMinimumHeight(kBackHeight);
    auto* layout = new QVBoxLayout(BackPanel());
    layout->addWidget(m_preview);
    layout->addStretch();
}

void TfrmGroupsView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    TZVModuleParamCommand params(Params());
    // The DataRowID is a group or an appointment depending on which parameter is not blank; if
    // both are filled, the group wins.
    if (!params.ParamList().GetParam(kGroupsParam).trimmed().isEmpty()) {
        m_groupId = params.DataRowID();
    } else if (!params.ParamList().GetParam(kAppointsParam).trimmed().isEmpty()) {
        m_appointmentId = params.DataRowID();
        SetCaption(tr("View group appointment"));
    }
    if (ViewState() == TViewState::vsView) {
        TZVGroupsData& module = GroupsModuleOf(*this);
        if (m_appointmentId < 0) {
            module.RenderGroupPreview(*m_preview, m_groupId, true);
            // A long group text raises the minimum height to fit, while a short one still gets
            // kGroupBackHeight. An appointment keeps the height set in the constructor.
            BackPanel()->setMinimumHeight(std::max(m_preview->sizeHint().height(), kGroupBackHeight));
        } else {
            module.RenderAppointmentPreview(*m_preview, m_appointmentId, true);
        }
    }
    if (Party())
        ApplyToolButtonStates(
            *ToolBar(),
            UpdateNoteToolBar(NoteToolBarInputOf(Party(), std::nullopt, IsModified(), ViewState(), ModuleId())).buttons);
}

// Builds one report row per caption and value of the preview, each with the frame's caption as its
// title. Lines with neither are dropped, and if nothing is left no report is run.
void TfrmGroupsView::Print()
{
    DataSet rows;
    rows.AddFieldDef({QStringLiteral("Title"), FieldType::String, 100});
    rows.AddFieldDef({QStringLiteral("Caption"), FieldType::String, 100});
    rows.AddFieldDef({QStringLiteral("Value"), FieldType::Memo});
    for (const auto& [caption, value] : m_preview->TextRows()) {
        if (caption.isEmpty() && value.isEmpty())
            continue;
        rows.Append();
        rows.FieldByName(QStringLiteral("Title")).SetAsString(Caption());
        rows.FieldByName(QStringLiteral("Caption")).SetAsString(caption);
        rows.FieldByName(QStringLiteral("Value")).SetAsString(value);
        rows.Post();
    }
    if (rows.IsEmpty())
        return;
    rows.First();
    TZVGroupsData& module = GroupsModuleOf(*this);
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = kGroupCardReport;
    report.AddMainDataSet(rows, QStringLiteral("Group"));
    RunReport(module.ReportRunner(), report, false);
}

// Does nothing without an id. Otherwise it asks the module to edit the same record and this frame
// to close. An appointment id of 42 is sent as data row 42 with kAppointsParam; only without an
// appointment is the group id sent, with kGroupsParam.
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
    params.SetDataRowID(m_appointmentId >= 0 ? m_appointmentId : m_groupId);
    params.ParamList().AddParam(m_appointmentId >= 0 ? kAppointsParam : kGroupsParam, QStringLiteral("True"));
    ExecuteCommand(this, command.ToString());
}

void TfrmGroupsView::DoStyleChanged(TModuleID moduleId)
{
    TZVToolFrame::DoStyleChanged(moduleId);
    // The text is already laid out in the old style, so it is formatted again once the base class
    // has handled the change.
    m_preview->Reformat();
}

} // namespace qor
