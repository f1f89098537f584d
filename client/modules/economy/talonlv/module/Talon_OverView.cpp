/*
 * Shows a patient's talons as a tree under three fixed groups, with a preview of the selected one
 * and buttons to create, edit, view and delete. The list is the only store: talon ids sit in a
 * hidden column, and the commands read them back from the selected or checked rows. Loading
 * rebuilds the whole tree and then restores the selection, and the data notices lead to the same
 * reload. Group rows carry no talon id, and much of the code uses that to tell them from talons.
 */
#include "Talon_OverView.h"

#include "NoteToolBar.h"
#include "ControlHelpers.h"
#include "PreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DialogService.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "PreviewColors.h"
#include "ZVShadowPanel.h"
#include "TalonLvFacade.h"
#include "TalonOverviewRows.h"
#include "Talon_Data.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QLocale>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagDelete = 5 };

const auto Cell = TalonCellText;
const auto DayText = TalonDayText;

} // namespace

TfrmTalonOverView::TfrmTalonOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmPreViewRich(this))
{
    SetModuleId(TModuleID::miTalon);
    StartOverview(tr("Talon"), QStringLiteral("btnCancel"));
    SetCanPrint(false);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    // Each entry ties a button to its tag and to the member function that runs on a click.
    const std::tuple<const char*, QString, int, void (TfrmTalonOverView::*)()> buttons[] = {
        {"btnNew", tr("&New"), tagNew, &TfrmTalonOverView::NewTalon},
        {"btnEdit", tr("&Edit"), tagEdit, &TfrmTalonOverView::EditTalon},
        {"btnView", tr("&View"), tagView, &TfrmTalonOverView::ViewTalon},
        {"btnDelete", tr("&Delete"), tagDelete, &TfrmTalonOverView::DeleteTalons},
    };
    for (const auto& [name, caption, tag, action] : buttons) {
        QToolButton* button = AddTextToolButton(toolBar, QString::fromLatin1(name), caption);
        SetToolButtonTag(*button, tag);
        // The member pointer is captured by value, because the table is gone once the constructor
        // returns.
        connect(button, &QToolButton::clicked, this, [this, action] { (this->*action)(); });
    }
    toolBar.addSeparator();
    QToolButton* patientInfo = AddTextToolButton(toolBar, QStringLiteral("btnPatInfo"), tr("Patient info..."));
    connect(patientInfo, &QToolButton::clicked, this, [this] { TalonModuleOf(*this).OpenTalonPatientInfo(); });
    AddSettingsButton(tr("Se&ttings..."));
    PlaceOverviewList(*m_list, nullptr, m_preview);
    SetupColumns();
    // The talon id identifies a row; LoadTalons searches the same column to find the selected
    // talon again after a rebuild.
    m_list->GetGrid().SetKeyColumn(colTalonID);
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          // On a group row the id is empty, so nothing opens and
                                          // false reports that to the caller.
                                          if (SelectedTalonID().isEmpty())
                                              return false;
                                          ViewTalon();
                                          return true;
                                      },
                                  .showPreview = [this] { ShowPreview(); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
}

TfrmTalonOverView::~TfrmTalonOverView() = default;

void TfrmTalonOverView::SetupColumns()
{
    m_list->SetColCount(kColumnCount);
    const std::tuple<int, QString, int> columns[] = {
        {colDate, tr("Date"), 95},        {colVersion, tr("Ver"), 30},         {colStartDate, tr("Start date"), 70},
        {colEndDate, tr("End date"), 70}, {colDiagnosis, tr("Diagnosis"), 50}, {colComment, tr("Comment"), 100},
    };
    // Hidden columns still hold text. The talon id must stay among the columns, since selection,
    // deletion and the commands read it from there.
    for (int hidden : {colInit, colJournalTypeID, colTalonID, colOwnedBy})
        m_list->GetColumn(hidden)->SetVisible(false);
    m_list->GetColumn(colInit)->SetCaption(tr("Init"));
    m_list->GetColumn(colInit)->SetWidth(30);
    for (const auto& [index, caption, width] : columns) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
        column.SetVisible(true);
    }
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    for (const int dates : {colStartDate, colEndDate})
        m_list->GetColumn(dates)->SetWidensToContent(true);
    // Gives the rows the check marks that MarkedTalonIDs collects for deleting several talons at
    // once.
    m_list->SetOptions(tgoChecked);
}

// The order matters: rows must exist before the first can be selected, the buttons depend on that
// selection, and the columns are fitted last, to the loaded texts.
void TfrmTalonOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    LoadTalons();
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumns();
}

void TfrmTalonOverView::LoadTalons()
{
    const TZVFrameBusyScope busy(*this);
    // Both the id and the index are taken before Clear, which removes the rows they are read from.
    const QString selectedId = SelectedTalonID();
    const int selectedIndex = m_list->GetSelectedIndex();
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    const TZVDivWorkSpaceColor& colors = CurrentFramesetColor().GetDivWorkSpaceColor();
    // The positions are fixed: 0 open, 1 closed, 2 sent. The groups are added even when they stay
    // empty, because NewTalon reads row 0 as the open group and UpdateButtons counts on three
    // group rows.
    TZVTreeListRow* groups[3];
    const std::pair<QString, int> captions[3] = {{tr("Open"), kOpenGroup},
                                                 {tr("Closed"), kClosedGroup},
                                                 {tr("Sent"), kSentGroup}};
    for (int i = 0; i < 3; ++i) {
        groups[i] = m_list->AddRow(0, true, captions[i].first);
        groups[i]->SetIsGroup(true);
        groups[i]->SetData(captions[i].second);
        QFont bold = groups[i]->GetFont();
        bold.setBold(true);
        groups[i]->SetFont(bold);
        groups[i]->SetColor(colors.GetGroupRowColor());
        groups[i]->SetFontColor(colors.GetGroupRowTextColor());
    }
    const FacadeSession session = TalonModuleOf(*this).Session();
    FacadeDataSet rows = FacadeProxy::Call(session, GetPatientTalons, session.unitId, PartyPatientID());
    // Without a result the three empty groups remain and the selection is still restored below.
    if (rows) {
        // Rows are appended in the order read, so within each group the highest talon id comes
        // first.
        rows->SetSort(QStringLiteral("TalonID DESC"));
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const bool open = rows->FieldByName(kEndDate).AsString().isEmpty();
            const bool sent = rows->FieldByName(kStatus).AsString() == u"R";
            // The end date decides before the status. No end date gives group 0 even with status
            // "R"; an end date with "R" gives 2, and with another status 1.
            AddTalonRow(*groups[open ? 0 : sent ? 2 : 1], *rows);
        }
    }
    m_list->ExpandMarkedRows();
    for (TZVTreeListRow* group : groups)
        group->SetExpanded(true);
    // The same talon is selected again if it is still listed, even if it moved to another group.
    // Otherwise the old position is used, limited to the last row: index 5 with 5 rows left
    // becomes 4. With no earlier selection nothing is selected here.
    const int found = selectedId.isEmpty() ? -1 : m_list->FindRow(colTalonID, selectedId);
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (selectedIndex >= 0)
        m_list->SetSelectedIndex(std::min(selectedIndex, m_list->GetRowCount() - 1));
}

void TfrmTalonOverView::AddTalonRow(TZVTreeListRow& group, const DataSet& rows)
{
    TZVTreeListRow& row = *group.AddChildRow(QString());
    const int owner = rows.FieldByName(QStringLiteral("Ownedby")).AsInteger();
    TZVFrameData* frameData = FrameData();
    QString comment = rows.FieldByName(kComment).AsString();
    // Carriage returns go first and line feeds become blanks further down, so a Windows line break
    // yields one blank, not two, and the comment fits on one line.
    comment.remove(u'\r');
    const std::pair<int, QString> cells[] = {
        {colDate, DayText(rows.FieldByName(kCreated))},
        {colInit, frameData ? frameData->GetUserByDataID(owner).Initial() : QString()},
        {colVersion, rows.FieldByName(kVersion).AsString()},
        {colJournalTypeID, rows.FieldByName(QStringLiteral("JournalTypeID")).AsString()},
        {colTalonID, rows.FieldByName(kTalonID).AsString()},
        {colOwnedBy, QString::number(owner)},
        {colStartDate, DayText(rows.FieldByName(kStartDate))},
        {colEndDate, DayText(rows.FieldByName(kEndDate))},
        {colDiagnosis, rows.FieldByName(kDiagnoseCode).AsString()},
        {colComment, comment.replace(u'\n', u' ')},
    };
    for (const auto& [column, text] : cells)
        row.GetCell(column)->SetText(text);
}

void TfrmTalonOverView::Reload()
{
    // A reload asked for while the frame is busy is dropped, not queued.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadTalons();
    // Called directly, so the preview is renewed even when the same talon is selected again after
    // its content changed.
    ShowPreview();
    // Focus is taken only while the list is visible.
    if (m_list->isVisible())
        m_list->setFocus();
    UpdateButtons();
}

void TfrmTalonOverView::ShowPreview()
{
    ShowTalonPreview(*this, *m_preview, SelectedTalonID());
}

const TZVTreeListRow* TfrmTalonOverView::SelectedRow() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

// Empty for a group row, which the callers treat as "no talon selected".
QString TfrmTalonOverView::SelectedTalonID() const
{
    return Cell(SelectedRow(), colTalonID);
}

void TfrmTalonOverView::UpdateButtons()
{
    // The three group rows are counted too, so at least one talon means 4 rows or more. The first
    // flag below also holds on an enabled group row, the second only on a talon.
    const bool hasRows = m_list->GetRowCount() > 3;
    const TZVTreeListRow* row = SelectedRow();
    UpdateTalonToolBar(*this, hasRows && row && row->GetEnabled(), hasRows && !SelectedTalonID().isEmpty());
}

void TfrmTalonOverView::RunTalonCommand(TModuleCommand kind, TViewState viewState,
                                        const QList<std::pair<QString, QString>>& params)
{
    ExecuteCommand(this, ModuleCommandText(TModuleID::miTalon, kind, viewState, -1, params));
}

void TfrmTalonOverView::NewTalon()
{
    TZVTalonData& module = TalonModuleOf(*this);
    // One open talon raises no question, two or more do. The module's count decides, while the
    // number in the text is the child count of the open group.
    if (module.OpenTalonCount() > 1) {
        const TZVTreeListRow* open = m_list->GetRow(0);
        const ModalResult answer = Dialogs().ShowMessage(
            {.caption = QString(),
             .text = tr("Patient already has %1 open talons. Do you want to continue?").arg(open ? open->GetChildCount() : 0),
             .type = MsgDlgType::mtWarning,
             .buttons = mbYes | mbNo,
             .defaultButton = mbNo});
        // Only an explicit Yes goes on; No is the default button, and any other way out of the
        // dialog creates nothing.
        if (answer != mrYes)
            return;
    }
    module.OpenTalonEditor(TZVTalonData::kNewTalonKind, module.DefaultContactType(), QString(), QString(), false);
}

void TfrmTalonOverView::EditTalon()
{
    const QString talonId = SelectedTalonID();
    // Does nothing on a group row. Both contact parameters are sent as 0, whereas a new talon is
    // opened with the module's default contact type.
    if (!talonId.isEmpty())
        RunTalonCommand(TModuleCommand::mcEdit, TViewState::vsEdit,
                        {{QStringLiteral("TALONGUID"), talonId},
                         {QStringLiteral("ContactType"), QStringLiteral("0")},
                         {QStringLiteral("Emergency"), QStringLiteral("0")}});
}

void TfrmTalonOverView::ViewTalon()
{
    const QString talonId = SelectedTalonID();
    if (!talonId.isEmpty())
        ExecuteCommand(this, TalonViewCommand(talonId));
}

QStringList TfrmTalonOverView::MarkedTalonIDs() const
{
    QStringList ids;
    // Walks group rows as well as talons; a checked group row is skipped because it has no id.
    for (int index = 0; index < m_list->GetRowCount(); ++index)
        if (const TZVTreeListRow* row = m_list->GetRow(index); row->GetChecked() && !Cell(row, colTalonID).isEmpty())
            ids << Cell(row, colTalonID);
    return ids;
}

void TfrmTalonOverView::DeleteTalons()
{
    const QStringList marked = MarkedTalonIDs();
    // Check marks win over the selection. With three rows checked and a fourth selected, the three
    // are deleted and the selected one stays; the selected talon is used only when nothing is
    // checked.
    const QStringList ids = marked.isEmpty() && !SelectedTalonID().isEmpty() ? QStringList{SelectedTalonID()} : marked;
    if (ids.isEmpty())
        return;
    // The wording follows the same choice: the count appears only for checked rows, the singular
    // text for the selected talon.
    const QString question = marked.isEmpty() ? tr("Do you want to delete selected registration?")
                                              : tr("Do you want to delete %1 registrations?").arg(marked.size());
    if (Dialogs().ShowMessage({.caption = QString(),
                               .text = question,
                               .type = MsgDlgType::mtConfirmation,
                               .buttons = mbOKCancel,
                               .defaultButton = mbCancel}) != mrOk)
        return;
    RemoveTalons(ids);
    Reload();
}

// Sends one facade call per talon, in list order. If the second of three raises, the first is
// already deleted and the third is not tried.
void TfrmTalonOverView::RemoveTalons(const QStringList& talonIds)
{
    const FacadeSession session = TalonModuleOf(*this).Session();
    for (const QString& talonId : talonIds)
        FacadeProxy::Call(session, DeleteTalon, talonId);
}

void TfrmTalonOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

// Neither argument is looked at, here or in the two handlers below: whichever row the notice
// names, the whole list is read again, since a change can move a talon to another group.
void TfrmTalonOverView::DoDataRowChanged(TModuleID, int)
{
    Reload();
}

void TfrmTalonOverView::DoDataRowSigned(TModuleID, int)
{
    Reload();
}

void TfrmTalonOverView::DoDataRowAdded(TModuleID, int)
{
    Reload();
}

void TfrmTalonOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    // The preview holds formatted content, so it is formatted again once the base class has
    // handled the new style.
    m_preview->Reformat();
}

void TfrmTalonOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // Only the buttons are refreshed here; the rows are not read again.
    UpdateButtons();
}

} // namespace qor
