/*
 * Shows therapy-free group data as a tree: it loads groups from the facade, turns them into rows,
 * and runs commands on the focused row. Cells addressed by the Column enum hold the row's ids and
 * kind as text, so selection, buttons, preview and commands all read their state back from the row
 * itself. LoadList rebuilds the rows for the unit or the patient; appointments and participants
 * are fetched later, when their parent row unfolds. InitializeFrame must run before an appointment
 * unfolds, because it fetches the resources that LoadParticipants looks names up in. After a
 * rebuild RestoreSelection returns to the group selected before, using the ids RowSelected kept.
 */
#include "Groups_OverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "GroupFacade.h"
#include "GroupTexts.h"
#include "Groups_Data.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZvTerm.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;
using Overview = TfrmGroupsOverView;

constexpr int kNewTag = 1;
constexpr int kEditTag = 2;
constexpr int kViewTag = 3;
constexpr int kRowActionTag = 5;
constexpr int kUserPicture = 18;
constexpr int kResourcePicture = 6;
constexpr int kPatientPicture = 0;
// Starting width of the first column, and the floor FitListColumns keeps.
constexpr int kTextColumnWidth = 80;

// A missing row or cell reads as empty text. FocusedKind, SelectedGroupId and
// SelectedAppointmentId rely on this to work without a focused row.
QString CellText(const TZVTreeListRow* row, int column)
{
    const TZVTreeListCell* cell = row ? row->GetCell(column) : nullptr;
    return cell ? cell->GetText() : QString();
}

// The id in the cell; -1 when it holds none.
int CellId(const TZVTreeListRow* row, int column)
{
    // An empty cell fails the conversion, so an id that was never set reads as -1 and the callers'
    // tests for an id above 0 reject it.
    bool ok = false;
    const int id = CellText(row, column).toInt(&ok);
    return ok ? id : -1;
}

// Ids are kept as decimal text: CellId parses them back, and RestoreSelection searches for a group
// by the same text.
void SetId(TZVTreeListRow& row, int column, int id)
{
    row.GetCell(column)->SetText(QString::number(id));
}

// A band of the categorised style in the workspace's group-row colours.
void Band(TZVTreeListRow& row, bool bold)
{
    row.SetIsGroup(true);
    const TZVDivWorkSpaceColor& colors = SessionFrameData().FramesetColor().GetDivWorkSpaceColor();
    row.SetColor(colors.GetGroupRowColor());
    row.SetFontColor(colors.GetGroupRowTextColor());
    QFont font = row.GetFont();
    font.setBold(bold);
    row.SetFont(font);
}

bool IsDeleted(const DataSet& group)
{
    return group.FieldByName(kDeleted).AsBoolean();
}

// Compares dates without the time: a group ending on 14 March is unfinished all that day and
// finished from 15 March. A group without an end date is never finished. This decides the headings
// of a patient's list; for the unit's list the facade delivers the two sets apart.
bool IsFinished(const DataSet& group)
{
    return !group.FieldByName(kEndDate).IsNull() && group.FieldByName(kEndDate).AsDateTime().date() < Now().date();
}

} // namespace

// Builds the widgets and connections but loads no groups; that waits for InitializeFrame. The
// radio buttons start without a parent and get one when BuildSortPanel puts them in the layout of
// its group box.
TfrmGroupsOverView::TfrmGroupsOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("PreViewRich"))),
      m_rbByName(Named(new QRadioButton(tr("Name")), QStringLiteral("rbByName"))),
      m_rbByStartDateDESC(Named(new QRadioButton(tr("Start date, descending")), QStringLiteral("rbByStartDateDESC"))),
      m_rbByStartDateASC(Named(new QRadioButton(tr("Start date, ascending")), QStringLiteral("rbByStartDateASC"))),
      m_rbCategory(Named(new QRadioButton(tr("Category")), QStringLiteral("rbCategory")))
{
    SetModuleId(TModuleID::miGroups);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    StartOverview(tr("Groups"), QStringLiteral("btnCancel"));
    QToolBar& bar = *ToolBar();
    m_btnNewGroup = AddTaggedToolButton(bar, QStringLiteral("btnNewGroup"), tr("New group"), kNewTag);
    m_btnNewApp = AddTaggedToolButton(bar, QStringLiteral("btnNewApp"), tr("New appointment"), kNewTag);
    m_btnEdit = AddTaggedToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"), kEditTag);
    m_btnView = AddTaggedToolButton(bar, QStringLiteral("btnView"), tr("&View"), kViewTag);
    m_btnPresence = AddTaggedToolButton(bar, QStringLiteral("btnPresence"), tr("Attendance"), kRowActionTag);
    m_btnAppCards = AddTaggedToolButton(bar, QStringLiteral("btnAppCards"), tr("App. card"), kRowActionTag);
    m_btnOpenCaseBook = AddTextToolButton(bar, QStringLiteral("btnOpenCaseBook"), tr("Open casebook"));
    m_btnDelete = AddTaggedToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"), kRowActionTag);
    // Starts disabled, since no row is focused yet; UpdateButtons enables it for rows that carry a
    // patient id.
    m_btnOpenCaseBook->setEnabled(false);
    ShowOnToolBar(AddSettingsButton(tr("Se&ttings...")), false);
    // Binds a button to a member function without arguments, run inside ReportingFailures like the
    // other user actions here.
    const auto onClick = [this](QToolButton* clicked, void (Overview::*work)()) {
        connect(clicked, &QToolButton::clicked, this, [this, work] { ReportingFailures([this, work] { (this->*work)(); }); });
    };
    // A new group depends on no selection, so it is connected directly and passes -1 for the id.
    connect(m_btnNewGroup, &QToolButton::clicked, this,
            [this] { Module().RunGroupsCommand(TModuleCommand::mcNew, TViewState::vsNew, -1, kGroupsParam); });
    onClick(m_btnNewApp, &Overview::NewAppointment);
    onClick(m_btnEdit, &Overview::EditSelected);
    onClick(m_btnView, &Overview::ViewSelected);
    onClick(m_btnPresence, &Overview::ShowAttendance);
    onClick(m_btnAppCards, &Overview::ShowCards);
    onClick(m_btnOpenCaseBook, &Overview::OpenCasebook);
    onClick(m_btnDelete, &Overview::DeleteSelected);

    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    TZVPreViewSlide& slide = *PreViewSlide();
    slide.setMinimumHeight(10);
    slide.SetAutoConstraints(30);
    slide.SetMaxAutoConstraints(80);
    PlaceOverviewList(*m_list, BuildSortPanel(), m_preview);
    SetUpColumns();
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          // Worked out before ViewSelected runs, so that the
                                          // answer describes the row that was activated whatever
                                          // the command does to the list. The condition mirrors
                                          // the one ViewSelected tests.
                                          const bool opens = FocusedKind() != kAppointsRow && SelectedGroupId() > 0;
                                          ReportingFailures([this] { ViewSelected(); });
                                          return opens;
                                      },
                                  .showPreview = [this] { RowSelected(); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
    // The preview starts minimised, and the timer runs only while it is open.
    m_list->GetGrid().SetSelectRowTimer(false);
    m_list->SetOnContextPopup([this] { UpdateButtons(); });
    m_list->SetOnExpanding([this](TZVTreeListRow& row, bool&) {
        ReportingFailures([this, &row] {
            // Rows that have children are left alone, so appointments and participants are fetched
            // once per rebuild of the list. A heading that turned out empty is asked for again at
            // its next unfolding.
            if (row.GetChildCount() > 0)
                return;
            // The kind is tested first: the "Appointments" heading has a group id but no
            // appointment id, while appointment rows have an id and no kind.
            if (CellText(&row, colKind) == kAppointsRow)
                LoadAppointments(row);
            else if (CellId(&row, colAppointmentId) > 0)
                LoadParticipants(row);
        });
    });
}

TfrmGroupsOverView::~TfrmGroupsOverView() = default;

QWidget* TfrmGroupsOverView::BuildSortPanel()
{
    auto* orders = Named(new QGroupBox(tr("Sort order")), QStringLiteral("gbSortOrder"));
    auto* layout = new QVBoxLayout(orders);
    // Checked before the signals are connected; otherwise the constructor would already trigger a
    // refresh.
    m_rbByName->setChecked(true);
    for (QRadioButton* order : {m_rbByName, m_rbByStartDateDESC, m_rbByStartDateASC, m_rbCategory}) {
        layout->addWidget(order);
        connect(order, &QRadioButton::toggled, this, [this](bool checked) {
            // A change of order toggles two buttons, the old one off and the new one on. Reacting
            // to the checked one alone gives a single reload.
            if (checked)
                ReportingFailures([this] { RefreshData(); });
        });
    }
    layout->addStretch();
    return orders;
}

void TfrmGroupsOverView::SetUpColumns()
{
    // The order must match the Column enum, whose values index these ten entries. The last six, of
    // zero width, carry the ids and the kind of the row from colGroupId to colJournalTypeId; a new
    // column has to be added in both places.
    m_list->SetColumns({{QString(), kTextColumnWidth},
                        {tr("Name"), 230},
                        {tr("Att."), 30},
                        {tr("Comment"), 100},
                        {QString(), 0, false},
                        {QString(), 0, false},
                        {QString(), 0, false},
                        {QString(), 0, false},
                        {QString(), 0, false},
                        {QString(), 0, false}});
    const QList<QIcon>& pictures = ImageModule2().Common_Images16().Icons();
    // Both columns draw from the same picture list: colText shows what sort of participant a row
    // is, colAttended the attendance mark.
    for (const Column column : {colText, colAttended})
        m_list->GetColumn(column)->SetImages(pictures);
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->SetImages(ImageModule2().Common_Sign14().Icons());
}

TZVGroupsData& TfrmGroupsOverView::Module() const
{
    return GroupsModuleOf(*this);
}

// Decides between the patient's list and the unit's list, and with it which buttons show. Without
// a party the kind is ctNone, which counts as not being in a patient container.
bool TfrmGroupsOverView::InPatientContainer() const
{
    const ContainerType kind = Party() ? Party()->GetContainerType() : ContainerType::ctNone;
    return kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm;
}

void TfrmGroupsOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    const FacadeSession session = Module().Session();
    // Fetched once and kept for LoadParticipants, which has just the resource ids of the bookings.
    // RefreshData does not fetch it again.
    m_resources = FacadeProxy::Call(session, GetResources, session.unitId);
    LoadList();
    m_list->setFocus();
    UpdateButtons();
    FitListColumns();
    // Leaves viewing and the appointment card. These buttons are hidden rather than disabled,
    // because UpdateButtons sets the enabled state anew at each selection.
    if (InPatientContainer())
        for (QToolButton* hidden : {m_btnNewGroup, m_btnNewApp, m_btnEdit, m_btnPresence, m_btnDelete, m_btnOpenCaseBook})
            ShowOnToolBar(hidden, false);
}

// Reached from the sort order, bus messages and DeleteSelected. A call made while the frame is not
// idle or has no party is dropped, not queued.
void TfrmGroupsOverView::RefreshData()
{
    if (!IsIdle() || !Party())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadList();
    m_list->setFocus();
    UpdateButtons();
}

void TfrmGroupsOverView::DoDataRowChanged(TModuleID senderModuleID, int)
{
    if (senderModuleID == TModuleID::miGroups)
        RefreshData();
}

void TfrmGroupsOverView::DoDataRowAdded(TModuleID senderModuleID, int)
{
    if (senderModuleID == TModuleID::miGroups)
        RefreshData();
}

void TfrmGroupsOverView::DoModuleNotifyAll(int)
{
    // The unit's list ignores this notice and reloads on the row messages of miGroups instead.
    if (InPatientContainer())
        RefreshData();
}

void TfrmGroupsOverView::DoWorkForChanged(const TZVParty*)
{
    // The rights that UpdateButtons passes on come from the party; the rows are not reloaded here.
    UpdateButtons();
}

void TfrmGroupsOverView::DoStyleChanged(TModuleID moduleId)
{
    TZVSlideFrame::DoStyleChanged(moduleId);
    m_preview->Reformat();
}

// Three cases end in the same fallback text: no category id, an id without a term, and a term with
// an empty name.
QString TfrmGroupsOverView::CategoryText(const QVariant& categoryId) const
{
    if (!categoryId.isNull())
        if (TzvTerm* term = SessionFrameData().GetTerm(categoryId.toInt()); term && !term->termName.isEmpty())
            return term->termName;
    return tr("[No category]");
}

// With the category order chosen no sort is set and the groups keep the order they have. AddGroups
// branches off before calling this in that case; LoadPatientGroups has no category view and does
// come here with it.
void TfrmGroupsOverView::SortGroups(DataSet& groups) const
{
    if (m_rbByName->isChecked())
        groups.SetSort(QStringLiteral("Name ASC"));
    else if (m_rbByStartDateDESC->isChecked())
        groups.SetSort(QStringLiteral("StartDate DESC"));
    else if (m_rbByStartDateASC->isChecked())
        groups.SetSort(QStringLiteral("StartDate ASC"));
}

// Null stands for no focused row, and callers that use the row directly test for it.
TZVTreeListRow* TfrmGroupsOverView::FocusedRow() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

QString TfrmGroupsOverView::FocusedKind() const
{
    return CellText(FocusedRow(), colKind);
}

int TfrmGroupsOverView::SelectedGroupId() const
{
    return CellId(FocusedRow(), colGroupId);
}

int TfrmGroupsOverView::SelectedAppointmentId() const
{
    return CellId(FocusedRow(), colAppointmentId);
}

void TfrmGroupsOverView::LoadList()
{
    // Must be read before Clear, which removes the row that holds the id.
    const int selectedGroup = SelectedGroupId();
    const TZVTreeListUpdate update(*m_list);
    {
        // Covers the rebuild alone. Unfolding and reselecting come after the busy scope has ended,
        // but still within the list update.
        const TZVFrameBusyScope busy(*this);
        m_list->Clear();
        if (InPatientContainer())
            LoadPatientGroups();
        else
            LoadUserGroups();
    }
    m_list->ExpandMarkedRows();
    // While updating, so that the rows the clearing selected are not taken for a selection.
    RestoreSelection(selectedGroup);
}

void TfrmGroupsOverView::LoadUserGroups()
{
    const FacadeSession session = Module().Session();
    auto [active, activePatients, activeUsers] = FacadeProxy::Call(session, GetActiveGroups, session.unitId, Now());
    AddGroups(*active, *activePatients, *activeUsers, 0);
    // Added even when no group is finished, unlike in LoadPatientGroups, and folded at first.
    // Active groups stand at level 0, so the finished ones go to level 1 to fall beneath it.
    AddHeading(0, false, tr("Finished"), kHeadingRow, -1);
    auto [done, donePatients, doneUsers] = FacadeProxy::Call(session, GetFinishedGroups, session.unitId, Now());
    AddGroups(*done, *donePatients, *doneUsers, 1);
}

// One call brings all of the patient's groups, and three passes over the same set divide them. The
// conditions exclude each other, so a group appears once: one that is both finished and deleted
// stands under "Deleted".
void TfrmGroupsOverView::LoadPatientGroups()
{
    const FacadeSession session = Module().Session();
    auto [groups, patients, users] = FacadeProxy::Call(session, GetPatientGroups, session.unitId, PartyPatientID());
    // Sorting once is enough, as each pass walks the set in that order.
    SortGroups(*groups);
    // The groups that belong, under the heading when one is given and any group belongs.
    const auto addWhere = [&](const std::function<bool(const DataSet&)>& belongs, const QString& heading) {
        // An empty heading counts as already written, which puts those groups at level 0.
        // Otherwise the heading is added at the first group that belongs, so a section without
        // groups leaves no heading behind.
        bool headed = heading.isEmpty();
        for (groups->First(); !groups->Eof(); groups->Next()) {
            if (!belongs(*groups))
                continue;
            if (!headed)
                AddHeading(0, false, heading, kHeadingRow, -1);
            headed = true;
            AddGroup(*groups, *patients, *users, heading.isEmpty() ? 0 : 1);
        }
    };
    addWhere([](const DataSet& group) { return !IsDeleted(group) && !IsFinished(group); }, {});
    addWhere([](const DataSet& group) { return !IsDeleted(group) && IsFinished(group); }, tr("Finished"));
    addWhere(IsDeleted, tr("Deleted"));
}

void TfrmGroupsOverView::AddGroups(DataSet& groups, DataSet& patients, DataSet& users, int level)
{
    if (m_rbCategory->isChecked()) {
        AddGroupsByCategory(groups, patients, users, level);
        return;
    }
    SortGroups(groups);
    for (groups.First(); !groups.Eof(); groups.Next())
        AddGroup(groups, patients, users, level);
}

// Collects the distinct categories first, then walks all groups again for each one. For category
// ids 7, none, 3, 7 this gives headings for 7 and 3, ordered by their text, and "[No category]" at
// the end. Within a category the groups keep the order of the data set.
void TfrmGroupsOverView::AddGroupsByCategory(DataSet& groups, DataSet& patients, DataSet& users, int level)
{
    struct Category {
        QVariant id;
        QString text;
    };
    QList<Category> categories;
    bool anyWithout = false;
    for (groups.First(); !groups.Eof(); groups.Next()) {
        const Field& category = groups.FieldByName(kCategoryId);
        anyWithout = anyWithout || category.IsNull();
        // Compared by id, not by text: two categories that show the same name keep separate
        // headings.
        if (!category.IsNull() && std::none_of(categories.begin(), categories.end(),
                                               [&](const Category& known) { return known.id.toInt() == category.AsInteger(); }))
            categories.append({category.AsInteger(), CategoryText(category.AsInteger())});
    }
    std::stable_sort(categories.begin(), categories.end(),
                     [](const Category& a, const Category& b) { return a.text.localeAwareCompare(b.text) < 0; });
    // Appended after the sort, so that it stays last whatever its text is in the user's language.
    if (anyWithout)
        categories.append({QVariant(), tr("[No category]")});
    // Under "Finished" the category headings unfold with it.
    for (const Category& category : categories) {
        AddHeading(level, true, category.text, kHeadingRow, -1);
        for (groups.First(); !groups.Eof(); groups.Next()) {
            const Field& field = groups.FieldByName(kCategoryId);
            // The first test pairs groups without a category with the entry that has none. The ids
            // are compared only when both sides have one, so a null is never taken for a number.
            if (field.IsNull() == category.id.isNull() && (field.IsNull() || field.AsInteger() == category.id.toInt()))
                AddGroup(groups, patients, users, level + 1);
        }
    }
}

// Adds a coloured row and marks its kind, which is what the rest of the class recognises it by.
// With a groupId of -1 the id cell stays empty, so a "Finished" or category row does not pass for
// a group. "Members" and "Appointments" are the two kinds not set in bold.
TZVTreeListRow* TfrmGroupsOverView::AddHeading(int level, bool expanded, const QString& text, const QString& kind, int groupId)
{
    TZVTreeListRow* row = m_list->AddRow(level, expanded, text);
    Band(*row, kind != kMembersRow && kind != kAppointsRow);
    row->GetCell(colKind)->SetText(kind);
    if (groupId > 0)
        SetId(*row, colGroupId, groupId);
    return row;
}

// Adds the rows in tree order: the group at level, "Members" at level + 1 with the people at level
// + 2, then "Appointments" at level + 1. For a finished group at level 1 that makes 2, 3 and 2.
// All of them carry the group's id, so they form one unbroken run, which RestoreSelection depends
// on.
void TfrmGroupsOverView::AddGroup(DataSet& group, DataSet& patients, DataSet& users, int level)
{
    const int groupId = group.FieldByName(kGrGroupId).AsInteger();
    QString text = group.FieldByName(kName).AsString() + QStringLiteral(" - ") +
                   CategoryText(group.FieldByName(kCategoryId).Value());
    for (const QString& field : {kStartDate, kEndDate})
        if (!group.FieldByName(field).IsNull())
            text += QStringLiteral(" - ") + DateToShortStr(false, group.FieldByName(field).AsDateTime());
    AddHeading(level, true, text, kGroupRow, groupId);
    // Stays on this group throughout, since the loops below move the cursors of users and patients
    // and not that of group.
    const Field& casebook = group.FieldByName(kJournalTypeId);
    bool membersAdded = false;
    const auto member = [&](const QString& name, int picture, int idColumn, int id) {
        // Written with the first member, so a group without users and patients has no "Members"
        // heading.
        if (!membersAdded)
            AddHeading(level + 1, false, tr("Members"), kMembersRow, groupId);
        membersAdded = true;
        TZVTreeListRow* row = m_list->AddRow(level + 2, false, QString());
        row->GetCell(colText)->SetImageIndex(picture);
        row->GetCell(colName)->SetText(name);
        // With the group's id on a member's row, the preview and the commands act on the group
        // when a member is focused.
        SetId(*row, colGroupId, groupId);
        SetId(*row, idColumn, id);
        return row;
    };
    for (users.First(); !users.Eof(); users.Next())
        if (users.FieldByName(kGrGroupId).AsInteger() == groupId)
            member(users.FieldByName(kName).AsString(), kUserPicture, colUserId, users.FieldByName(kUserId).AsInteger());
    for (patients.First(); !patients.Eof(); patients.Next())
        if (patients.FieldByName(kGrGroupId).AsInteger() == groupId) {
            TZVTreeListRow* row = member(PatientRowName(patients), kPatientPicture, colPatientId,
                                         patients.FieldByName(kPatientId).AsInteger());
            // Only patients get the casebook type; OpenCasebook reads it from the row together
            // with the patient id.
            if (!casebook.IsNull())
                SetId(*row, colJournalTypeId, casebook.AsInteger());
        }
    // Marked as having children although none are loaded, so that it can be unfolded; the
    // expanding handler then calls LoadAppointments.
    AddHeading(level + 1, false, tr("Appointments"), kAppointsRow, groupId)->SetHasChildren(true);
}

void TfrmGroupsOverView::ExpandRow(TZVTreeListRow& row)
{
    m_list->GetGrid().expand(m_list->GetModel().IndexOf(row));
}

// Finds the group's first row and moves on to the heading that matches the last selection. If
// appointment 31 of group 12 was selected, the walk starts at the row of group 12, passes
// "Members" and stops at "Appointments", which is unfolded and focused. If just a group id was
// kept, the target is "Members". A group without the wanted heading is focused on its own row.
void TfrmGroupsOverView::RestoreSelection(int groupId)
{
    const int rows = m_list->GetRowCount();
    int focus = groupId > 0 ? m_list->FindRow(colGroupId, QString::number(groupId)) : -1;
    if (focus < 0) {
        // The group is no longer listed, or none was selected. The kept ids are dropped so they
        // cannot steer a later load, and the first row is taken if there is one.
        m_lastAppointmentId = -1;
        m_lastGroupId = -1;
        m_list->SetSelectedIndex(rows > 0 ? 0 : -1);
        if (rows > 0)
            ExpandRow(*m_list->GetRow(0));
        return;
    }
    // Back on the group's heading of what was selected, unfolded.
    const QString target = m_lastAppointmentId > 0 ? kAppointsRow : m_lastGroupId > 0 ? kMembersRow : QString();
    for (int index = focus; !target.isEmpty() && index < rows; ++index) {
        TZVTreeListRow* row = m_list->GetRow(index);
        // A different group id means the run of this group has ended; going on could pick the same
        // heading of the next group.
        if (CellId(row, colGroupId) != groupId)
            break;
        if (CellText(row, colKind) == target) {
            focus = index;
            ExpandRow(*row);
            break;
        }
    }
    m_list->SetSelectedIndex(focus);
}

// Adds the appointments as children, earliest first. Each takes over the group id of the heading,
// because one appointment can belong to several groups and DeleteSelected needs to know under
// which it was chosen.
void TfrmGroupsOverView::LoadAppointments(TZVTreeListRow& heading)
{
    const int groupId = CellId(&heading, colGroupId);
    const FacadeDataSet appointments = FacadeProxy::Call(Module().Session(), GetGroupAppointments, groupId);
    appointments->SetSort(QStringLiteral("AppStart ASC"));
    for (appointments->First(); !appointments->Eof(); appointments->Next()) {
        TZVTreeListRow* row = heading.AddChildRow(QString());
        SetId(*row, colAppointmentId, appointments->FieldByName(kGrAppointmentId).AsInteger());
        row->GetCell(colName)->SetText(AppointmentLine(*appointments) + u' ' + tr("min"));
        row->GetCell(colComment)->SetText(appointments->FieldByName(kDescription).AsString());
        SetId(*row, colGroupId, groupId);
        // Makes the appointment unfoldable before its participants are known; LoadParticipants
        // fetches them on demand.
        row->SetHasChildren(true);
    }
    FitListColumns();
}

// Combines two answers: who and what is booked, and who attended. Users come first, then
// resources, then patients, so the bookings are walked twice, once for the rows with a user id and
// once for those with a resource id.
void TfrmGroupsOverView::LoadParticipants(TZVTreeListRow& appointment)
{
    const TZVFrameBusyScope busy(*this);
    const int appointmentId = CellId(&appointment, colAppointmentId);
    const int groupId = CellId(&appointment, colGroupId);
    const FacadeSession session = Module().Session();
    auto [links, bookings, patients] = FacadeProxy::Call(session, GetAppointment, appointmentId);
    auto [attendingPatients, attendingUsers] = FacadeProxy::Call(session, GetAttendance, appointmentId);
    const auto add = [&](const QString& name, int picture, bool attended) {
        TZVTreeListRow* row = appointment.AddChildRow(QString());
        // A participant carries the ids of its appointment, so preview, editing and deletion act
        // on the appointment when a participant is focused. It has no kind and is not marked as
        // having children.
        SetId(*row, colAppointmentId, appointmentId);
        SetId(*row, colGroupId, groupId);
        row->GetCell(colName)->SetText(name);
        row->GetCell(colText)->SetImageIndex(picture);
        if (attended)
            row->GetCell(colAttended)->SetImageIndex(kAttendedPicture);
        return row;
    };
    for (bookings->First(); !bookings->Eof(); bookings->Next())
        if (!bookings->FieldByName(kUserId).IsNull()) {
            const int userId = bookings->FieldByName(kUserId).AsInteger();
            add(SessionFrameData().GetUserByUserID(userId).Name(), kUserPicture, attendingUsers->Locate(kUserId, userId));
        }
    for (bookings->First(); !bookings->Eof(); bookings->Next())
        if (!bookings->FieldByName(kTMResourceId).IsNull()) {
            const int resourceId = bookings->FieldByName(kTMResourceId).AsInteger();
            // A resource that is not in the list fetched by InitializeFrame gets a row with its
            // picture and no name. Attendance is not looked up for resources.
            add(m_resources->Locate(kTMResourceId, resourceId) ? m_resources->FieldByName(kName).AsString() : QString(),
                kResourcePicture, false);
        }
    for (patients->First(); !patients->Eof(); patients->Next()) {
        const int patientId = patients->FieldByName(kPatientId).AsInteger();
        // Only patients get an id of their own in the row, which is what enables "Open casebook";
        // users are shown by name alone.
        SetId(*add(PatientRowName(*patients), kPatientPicture, attendingPatients->Locate(kPatientId, patientId)), colPatientId,
              patientId);
    }
    FitListColumns();
}

void TfrmGroupsOverView::FitListColumns()
{
    // The first column takes the pictures of the deepest rows, never less than its width.
    m_list->FitColumnToContent(colText);
    TZVTreeListColumn& first = *m_list->GetColumn(colText);
    // Fitted to 64, the column goes back to 80; fitted to 112, it stays at 112. The remaining
    // columns are fitted afterwards, once this width is settled.
    first.SetWidth(std::max(first.GetWidth(), kTextColumnWidth));
    m_list->FitColumns();
}

// Sets the general states from the rights and the row first, then switches off what this kind of
// row does not support. The order matters: ApplyToolButtonStates works on the whole tool bar and
// could undo the single settings if it came later.
void TfrmGroupsOverView::UpdateButtons()
{
    OverviewToolBarInput input;
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = ModuleId();
    TZVTreeListRow* row = FocusedRow();
    if (m_list->GetRowCount() == 0 || !row) {
        ApplyToolButtonStates(*ToolBar(), UpdateOverviewToolBar(input));
        return;
    }
    const QString kind = FocusedKind();
    const int appointmentId = SelectedAppointmentId();
    const int groupId = SelectedGroupId();
    input.canEdit = row->GetEnabled();
    // The missing id is -1, so the larger of the two is positive as soon as one is set: a member
    // of group 12 gives 12, a "Finished" row gives -1. The "Appointments" heading has a group id
    // but stands for no item, hence the forced -1.
    input.rowId = kind == kAppointsRow ? -1 : std::max(appointmentId, groupId);
    ApplyToolButtonStates(*ToolBar(), UpdateOverviewToolBar(input));
    m_btnOpenCaseBook->setEnabled(CellId(row, colPatientId) > 0);
    // Without an appointment, attendance and cards have nothing to work on. Deleting stays
    // possible for rows that stand for a group.
    if (appointmentId <= 0) {
        if (kind == kAppointsRow || groupId <= 0)
            m_btnDelete->setEnabled(false);
        m_btnPresence->setEnabled(false);
        m_btnAppCards->setEnabled(false);
    }
    // "Finished", "Deleted" and the category headings share this kind, and none of them names a
    // group to add an appointment to.
    if (kind == kHeadingRow)
        m_btnNewApp->setEnabled(false);
}

// Keeps the ids for RestoreSelection, since the rows themselves are gone after the next Clear.
void TfrmGroupsOverView::RowSelected()
{
    m_lastAppointmentId = SelectedAppointmentId();
    m_lastGroupId = SelectedGroupId();
    ReportingFailures([this] { ShowPreview(); });
    FitListColumns();
}

void TfrmGroupsOverView::ShowPreview()
{
    const int appointmentId = SelectedAppointmentId();
    const int groupId = SelectedGroupId();
    // Nothing is rendered while the preview is minimised. Resetting the shown ids along with the
    // text makes the next real selection render, even if it is the same row as before.
    if (PreViewSlide()->IsMiniMized() || groupId <= 0 || FocusedKind() == kAppointsRow) {
        m_preview->Clear();
        m_shownAppointmentId = -1;
        m_shownGroupId = -1;
        return;
    }
    // Moving between participants of one appointment, or between members of one group, keeps both
    // ids and so saves rendering the same text again. The same appointment under another group
    // differs in the group id and is rendered anew.
    if (appointmentId == m_shownAppointmentId && groupId == m_shownGroupId)
        return;
    m_shownAppointmentId = appointmentId;
    m_shownGroupId = groupId;
    if (appointmentId > 0)
        Module().RenderAppointmentPreview(*m_preview, appointmentId, false);
    else
        Module().RenderGroupPreview(*m_preview, groupId, false);
}

// The id passed on is that of the group the appointment is for; EditSelected and ViewSelected pass
// the appointment's own id with the same parameter.
void TfrmGroupsOverView::NewAppointment()
{
    if (SelectedGroupId() > 0)
        Module().RunGroupsCommand(TModuleCommand::mcNew, TViewState::vsNew, SelectedGroupId(), kAppointsParam);
}

void TfrmGroupsOverView::EditSelected()
{
    if (!FocusedRow())
        return;
    // The appointment is tested first, because its row carries the group id too and would
    // otherwise open the group. ViewSelected and DeleteSelected use the same order.
    if (SelectedAppointmentId() > 0)
        Module().RunGroupsCommand(TModuleCommand::mcEdit, TViewState::vsEdit, SelectedAppointmentId(), kAppointsParam);
    else if (SelectedGroupId() > 0)
        Module().RunGroupsCommand(TModuleCommand::mcEdit, TViewState::vsEdit, SelectedGroupId(), kGroupsParam);
    UpdateButtons();
}

// Serves the button as well as the activation of a row. "Members" and the member rows open the
// group; the "Appointments" heading opens nothing.
void TfrmGroupsOverView::ViewSelected()
{
    if (!FocusedRow() || SelectedGroupId() <= 0 || FocusedKind() == kAppointsRow)
        return;
    if (SelectedAppointmentId() > 0)
        Module().RunGroupsCommand(TModuleCommand::mcView, TViewState::vsView, SelectedAppointmentId(), kAppointsParam);
    else
        Module().RunGroupsCommand(TModuleCommand::mcView, TViewState::vsView, SelectedGroupId(), kGroupsParam);
}

// Uses the new command, yet the id is that of the existing appointment whose attendance is meant.
void TfrmGroupsOverView::ShowAttendance()
{
    if (SelectedAppointmentId() > 0)
        Module().RunGroupsCommand(TModuleCommand::mcNew, TViewState::vsNew, SelectedAppointmentId(), kPresenceParam);
}

void TfrmGroupsOverView::ShowCards()
{
    if (SelectedAppointmentId() > 0)
        Module().ShowAppointmentCards(SelectedAppointmentId());
}

void TfrmGroupsOverView::OpenCasebook()
{
    const TZVTreeListRow* row = FocusedRow();
    if (!row)
        return;
    // The casebook is opened through a macro command in text form, the same way as the jumps in
    // the preview. A row without a casebook type, such as a participant's, passes -1 for it.
    TZVMacroCommand command;
    command.Journal().SetJournalTypeID(CellId(row, colJournalTypeId));
    command.Journal().SetPatientID(CellId(row, colPatientId));
    command.Journal().SetShowPopUps(true);
    command.Journal().SetRunDefaultMacro(true);
    ExecuteCommand(this, command.ToString());
}

// Deletes the appointment if the row carries one, otherwise the group. Cancelling, a group that
// still has appointments, or a row that is neither returns early, so the messages and the reload
// at the end follow a completed deletion only.
void TfrmGroupsOverView::DeleteSelected()
{
    const FacadeSession session = Module().Session();
    const int appointmentId = SelectedAppointmentId();
    const int groupId = SelectedGroupId();
    if (appointmentId > 0) {
        auto [links, bookings, patients] = FacadeProxy::Call(session, GetAppointment, appointmentId);
        links->First();
        // The creator is read from the first link; without links it becomes -1.
        const int creator = links->IsEmpty() ? -1 : links->FieldByName(kCreatorGrGroupId).AsInteger();
        QString question = tr("Do you want to delete selected appointment?");
        const QString tail = QStringLiteral("\r\n") + tr("The appointment will be deleted for all group/groups.") +
                             QStringLiteral("\r\n") + tr("Do you wish to continue ?");
        // Chooses the question. For an appointment created by group 12 and shared with 15: chosen
        // under 15, it names 12 as the creator; chosen under 12, it lists 15 as also affected.
        // With 12 as its sole group the plain question stays.
        if (creator != groupId) {
            const QString name = links->Locate(kGrGroupId, creator) ? links->FieldByName(kName).AsString() : QString();
            question = tr("This appointment was created by:") + QStringLiteral("\r\n\"") + name + QStringLiteral("\".") + tail;
        } else if (links->RecordCount() > 1) {
            QStringList others;
            for (links->First(); !links->Eof(); links->Next())
                if (links->FieldByName(kGrGroupId).AsInteger() != creator)
                    others << links->FieldByName(kName).AsString();
            question = tr("This appointment include other group/groups:") + QStringLiteral("\r\n\"") +
                       others.join(QStringLiteral(", ")) + QStringLiteral("\".") + tail;
        }
        // Cancel is the default button, so confirming by habit deletes nothing.
        if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
            return;
        FacadeProxy::Call(session, DeleteAppointment, appointmentId);
    } else if (groupId > 0 && FocusedKind() != kAppointsRow) {
        if (MessageDlgDefault(tr("Do you want to delete selected group?"), MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) !=
            mrOk)
            return;
        // Asked of the facade rather than the tree, whose appointments may not have been loaded
        // yet.
        if (FacadeProxy::Call(session, GetGroupAppointments, groupId)->RecordCount() > 0) {
            ShowMessageDlg(tr("Please remove all appointments first."), MsgDlgType::mtError, mbOK);
            return;
        }
        // The group is not removed but flagged and saved back whole, with its patients and users.
        // LoadPatientGroups then lists it under "Deleted".
        auto [group, patients, users] = FacadeProxy::Call(session, GetGroup, groupId);
        group->First();
        group->Edit();
        group->FieldByName(kDeleted).SetAsBoolean(true);
        group->Post();
        FacadeProxy::Call(session, SaveGroup, *group, *patients, *users);
    } else {
        return;
    }
    // Tells the other frames first, then reloads this one; the group selected before is focused
    // again if it is still listed.
    PostDataRowDeleted(0);
    PostModuleNotifyAll(-1);
    RefreshData();
}

} // namespace qor
