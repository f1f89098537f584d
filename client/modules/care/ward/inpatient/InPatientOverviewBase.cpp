/*
 * Builds and runs a stay overview around a tree list whose rows carry a stay GUID in one column.
 * The selected or checked GUIDs are the input of the commands: New, Edit and View become command
 * texts for ExecuteCommand, while deletion and card printing go straight to the in-patient data. A
 * derived frame calls BuildOverview first, which creates the list and the preview the other
 * methods use, and fills the list in BuildList. After a change the list is rebuilt, then the
 * preview and the buttons follow the new selection.
 */
#include "InPatientOverviewBase.h"

#include "NoteToolBar.h"
#include "ControlHelpers.h"
#include "Error.h"
#include "InPatientImages.h"
#include "InPatient_Data.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

constexpr int kNewTag = 1;
constexpr int kEditTag = 2;
constexpr int kViewTag = 3;
constexpr int kDeleteTag = 5;

} // namespace

// The list and the preview are still null after construction; they exist only once the derived
// frame has called BuildOverview.
TInPatientOverviewBase::TInPatientOverviewBase(QWidget* owner, int guidColumn, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_guidColumn(guidColumn)
{
    SetModuleId(TModuleID::miInPatient);
    SetCanPrint(true);
    SetCanRefresh(true);
    KeepPreviewState();
}

QWidget* TInPatientOverviewBase::SelectionParent() const
{
    return SlidePanel()->Client();
}

void TInPatientOverviewBase::BuildOverview(const QString& caption, QWidget* selectionPanel, bool withCasebook,
                                           const QList<std::pair<QString, int>>& columns)
{
    StartOverview(caption, QStringLiteral("btnClose"));
    QToolBar& bar = *ToolBar();
    // The names are the keys that Button looks up, and the tags tie each button to its enabled
    // state.
    const struct {
        const char* name;
        QString text;
        int tag;
        void (TInPatientOverviewBase::*run)();
    } buttons[] = {{"btnNew", tr("&New"), kNewTag, &TInPatientOverviewBase::NewStay},
                   {"btnEdit", tr("&Edit"), kEditTag, &TInPatientOverviewBase::EditSelectedStay},
                   {"btnView", tr("&View"), kViewTag, &TInPatientOverviewBase::OpenSelectedStay},
                   {"btnDelete", tr("&Delete"), kDeleteTag, &TInPatientOverviewBase::DeleteStays}};
    for (const auto& button : buttons) {
        QToolButton* tool = AddTextToolButton(bar, QString::fromLatin1(button.name), button.text);
        SetToolButtonTag(*tool, button.tag);
        connect(tool, &QToolButton::clicked, this, button.run);
    }
    if (withCasebook) {
        QToolButton* casebook = AddTextToolButton(bar, QStringLiteral("btnOpenCasebook"), tr("&Open casebook..."));
        // Sharing the tag of Edit, this button gets the same state as Edit.
        SetToolButtonTag(*casebook, kEditTag);
        connect(casebook, &QToolButton::clicked, this, [this] { OpenCasebook(); });
    }
    QToolButton* settings = AddSettingsButton(tr("Se&ttings..."));
    connect(settings, &QToolButton::clicked, this, [this] { ShowSettings(QString()); });

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreview"));
    // A link in the preview carries a command text, which runs the same way as the tool bar's
    // commands.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    PlaceOverviewList(*m_treeList, selectionPanel, m_preview);
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateToolButtons(); },
                                      .open =
                                          [this] {
                                              // The answer is taken before the stay is opened, so
                                              // a selection that changes during the command cannot
                                              // alter it. A group row gives false.
                                              const bool opens = !SelectedStay().isEmpty();
                                              OpenSelectedStay();
                                              return opens;
                                          },
                                      .showPreview = [this] { ShowPreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    // The sign of a width is a flag: 80 gives a width of 80 with true, -80 the same width with
    // false.
    QList<TZVTreeList::ColumnDef> defs;
    for (const auto& [columnCaption, width] : columns)
        defs.append({columnCaption, std::abs(width), width > 0});
    m_treeList->SetColumns(defs);
    m_treeList->SetOptions(tgoChecked);
    m_treeList->SetImages(InPatientActionIcons());
    // Group rows have no stay, so they cannot be checked.
    m_treeList->SetOnCanCheck([](TZVTreeListRow& row, bool& allow) { allow = !row.GetIsGroup(); });
}

// An unknown name throws instead of returning null. That includes btnOpenCasebook in a frame built
// without the casebook button.
QToolButton& TInPatientOverviewBase::Button(const QString& name) const
{
    auto* button = findChild<QToolButton*>(name);
    if (!button)
        throw Exception(QStringLiteral("The stay overview has no button ") + name);
    return *button;
}

TZVTreeListRow* TInPatientOverviewBase::AddGroupRow(int level, const QString& caption, bool windowBackground)
{
    TZVTreeListRow* heading = m_treeList->AddRow(level, true, caption);
    // This mark is what keeps the row out of SelectedStay and CheckedStays and makes it impossible
    // to check.
    heading->SetIsGroup(true);
    QFont bold = heading->GetFont();
    bold.setBold(true);
    heading->SetFont(bold);
    const TZVDivWorkSpaceColor& colors = SessionFrameData().FramesetColor().GetDivWorkSpaceColor();
    // Only the background depends on the argument; the text keeps the group colour either way.
    heading->SetColor(windowBackground ? palette().color(QPalette::Base) : colors.GetGroupRowColor());
    heading->SetFontColor(colors.GetGroupRowTextColor());
    return heading;
}

// The build function adds the rows to an emptied list. Its result is returned only after the
// selection is restored, so that happens even when it reports false.
bool TInPatientOverviewBase::RebuildKeepingSelection(const std::function<bool()>& build)
{
    const TZVFrameBusyScope busy(*this);
    // The GUID and the index must be read before Clear, which removes the row they come from.
    const QString selected = SelectedStay();
    const int index = m_treeList->GetSelectedIndex();
    // Held until the method returns, so clearing, filling and reselecting count as one update.
    const TZVTreeListUpdate update(*m_treeList);
    m_treeList->Clear();
    const bool built = build();
    m_treeList->ExpandMarkedRows();
    SelectRowOrIndex(*m_treeList, m_guidColumn, selected, index);
    return built;
}

void TInPatientOverviewBase::Reload()
{
    // A reload asked for while the frame is busy is dropped, not queued.
    if (!IsIdle())
        return;
    m_treeList->GetGrid().ResetLastSelection();
    BuildList();
    if (m_treeList->isEnabled())
        m_treeList->setFocus();
    UpdateToolButtons();
}

void TInPatientOverviewBase::DoDataRowChanged(TModuleID, int)
{
    Reload();
    // The selection may stay on the same row while the stay's content has changed, so the preview
    // is rendered again explicitly.
    ShowPreview();
}

void TInPatientOverviewBase::DoStyleChanged(TModuleID moduleID)
{
    // The base class takes over the new style first; the preview's text is then laid out again.
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

QString TInPatientOverviewBase::SelectedStay() const
{
    const TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    // No selection, a group row and a missing cell all give an empty string, which callers take as
    // no stay.
    if (!row || row->GetIsGroup())
        return {};
    const TZVTreeListCell* cell = row->GetCell(m_guidColumn);
    return cell ? cell->GetText() : QString();
}

QList<QString> TInPatientOverviewBase::CheckedStays() const
{
    QList<QString> stays;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_treeList->GetRow(index);
        // A checked row without a GUID is left out, so this list can be shorter than the tree
        // list's checked count.
        if (row->GetChecked() && !row->GetIsGroup() && !row->GetCell(m_guidColumn)->GetText().isEmpty())
            stays << row->GetCell(m_guidColumn)->GetText();
    }
    return stays;
}

void TInPatientOverviewBase::RunStayCommand(TModuleCommand command, TViewState viewState, const QString& stayGuid)
{
    TZVOpenModuleCommand open;
    open.SetModuleID(ModuleIDToInt(ModuleId()));
    open.SetCommand(command);
    open.ParamCommand().SetViewState(viewState);
    // A new stay has no GUID yet, so the command goes without the parameter.
    if (!stayGuid.isEmpty())
        open.ParamCommand().ParamList().AddParam(QString(TZVInPatientData::kStayParam), stayGuid);
    ExecuteCommand(this, open.ToString());
}

void TInPatientOverviewBase::NewStay()
{
    RunStayCommand(TModuleCommand::mcNew, TViewState::vsNew, QString());
}

void TInPatientOverviewBase::EditSelectedStay()
{
    if (const QString stay = SelectedStay(); !stay.isEmpty())
        RunStayCommand(TModuleCommand::mcEdit, TViewState::vsEdit, stay);
}

void TInPatientOverviewBase::OpenSelectedStay()
{
    if (const QString stay = SelectedStay(); !stay.isEmpty())
        RunStayCommand(TModuleCommand::mcView, TViewState::vsView, stay);
}

void TInPatientOverviewBase::DeleteStays()
{
    // An empty result means there is nothing to delete, either because no stay was chosen or
    // because it was not confirmed.
    const QList<QString> stays = ConfirmedStayDeletion(m_treeList->GetCheckedCount(), CheckedStays(), SelectedStay());
    if (stays.isEmpty())
        return;
    const FacadeSession session = InPatientModule(*this).Session();
    for (const QString& stay : stays)
        DeleteInPatientStay(session, stay);
    // One reload after the last deletion is enough; the selection may then be on another stay, so
    // the preview has to follow.
    Reload();
    ShowPreview();
}

void TInPatientOverviewBase::ShowPreview()
{
    const QString stay = SelectedStay();
    // A minimised pane is emptied, not just left alone, so no earlier stay remains in it, and
    // nothing is fetched for a pane that cannot be seen.
    if (PreViewSlide()->IsMiniMized() || stay.isEmpty()) {
        m_preview->Clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    InPatientModule(*this).RenderStay(*m_preview, stay, TZVInPatientData::kWithoutPatient, -1);
}

void TInPatientOverviewBase::UpdateToolButtons()
{
    const bool hasRows = m_treeList->GetRowCount() > 0;
    const TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    const bool hasStay = !SelectedStay().isEmpty();
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = ModuleId();
    input.canEdit = hasRows && row && row->GetEnabled();
    // Stays are identified by GUID, so no numeric id exists to pass: 1 only says that a stay is
    // selected, and -1 that none is.
    input.rowId = hasRows && hasStay ? 1 : -1;
    const OverviewToolBarState states = UpdateOverviewToolBar(input);
    ApplyToolButtonStates(*ToolBar(), states);
}

void TInPatientOverviewBase::Print()
{
    const QList<QString> checked = CheckedStays();
    // The choice depends on the number of checked rows, not on how many GUIDs were collected.
    if (m_treeList->GetCheckedCount() == 0)
        PrintList();
    else
        InPatientModule(*this).PrintStayCards(checked);
}

} // namespace qor
