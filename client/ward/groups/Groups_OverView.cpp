/*
 * Shows groups as a tree with a preview, and runs commands on the selected row. In a casebook or
 * admission container the tree holds the patient's groups; elsewhere it holds the unit's active
 * and finished ones. Rows carry their kind, group id and appointment id as item data, and the
 * buttons, preview and commands read these back from the current row. A refresh rebuilds groups
 * and members, while appointments and participants are fetched when their parent row is expanded.
 * Deleting goes straight to the facade, then posts bus messages and reloads the list.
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
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "PreViewRich.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZvTerm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;

// The data roles sit on column 0 of the rows. Code that acts on a selection relies on them alone,
// so a new kind of row must fill them in as AddRow does.
constexpr int kKindRole = Qt::UserRole;
constexpr int kGroupRole = Qt::UserRole + 1;
constexpr int kAppointmentRole = Qt::UserRole + 2;
constexpr int kPatientRole = Qt::UserRole + 3;
constexpr int kUserPicture = 18;
constexpr int kResourcePicture = 6;
constexpr int kPatientPicture = 0;

QIcon Picture(int index)
{
    return ImageModule2().Common_Images16().Icons().value(index);
}

QTreeWidgetItem* AddRow(QTreeWidget* list, QTreeWidgetItem* parent, const QString& text, const QString& kind, int groupId)
{
    auto* row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(list);
    row->setText(0, text);
    row->setData(0, kKindRole, kind);
    row->setData(0, kGroupRole, groupId);
    // The id starts at -1 and is overwritten just for appointments and their participants, so a
    // test for "> 0" tells those rows from the others.
    row->setData(0, kAppointmentRole, -1);
    if (kind != QLatin1StringView("Member") && kind != QLatin1StringView("Participant")) {
        QFont bold = row->font(0);
        bold.setBold(kind == QLatin1StringView("Group") || kind == QLatin1StringView("NoCategory"));
        row->setFont(0, bold);
    }
    return row;
}

bool IsDeleted(const DataSet& group)
{
    return group.FieldByName(kDeleted).AsBoolean();
}

// Compares whole days, so a group stays active through its last day: with an end date of 2 March
// it is unfinished at 15:00 that day and finished on 3 March. A group without an end date is never
// finished.
bool IsFinished(const DataSet& group)
{
    return !group.FieldByName(kEndDate).IsNull() && group.FieldByName(kEndDate).AsDateTime().date() < Now().date();
}

} // namespace

TfrmGroupsOverView::TfrmGroupsOverView(QWidget* owner)
    : TZVToolFrame(owner),
      m_list(Named(new QTreeWidget, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmPreViewRich, QStringLiteral("PreViewRich"))),
      m_rbByName(Named(new QRadioButton(tr("Name")), QStringLiteral("rbByName"))),
      m_rbByStartDateDESC(Named(new QRadioButton(tr("Start date, descending")), QStringLiteral("rbByStartDateDESC"))),
      m_rbByStartDateASC(Named(new QRadioButton(tr("Start date, ascending")), QStringLiteral("rbByStartDateASC"))),
      m_rbCategory(Named(new QRadioButton(tr("Category")), QStringLiteral("rbCategory")))
{
    SetCaption(tr("Groups"));
    CaptionLabel()->setText(Caption());
    SetModuleId(TModuleID::miGroups);
    QToolBar& bar = *ToolBar();
    QToolButton* close = AddTextToolButton(bar, QStringLiteral("btnCancel"), tr("Close"));
    m_btnNewGroup = AddTextToolButton(bar, QStringLiteral("btnNewGroup"), tr("New group"));
    m_btnNewApp = AddTextToolButton(bar, QStringLiteral("btnNewApp"), tr("New appointment"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnPresence = AddTextToolButton(bar, QStringLiteral("btnPresence"), tr("Attendance"));
    m_btnAppCards = AddTextToolButton(bar, QStringLiteral("btnAppCards"), tr("App. card"));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    connect(close, &QToolButton::clicked, this, [this] { CloseFrame(); });
    connect(m_btnNewGroup, &QToolButton::clicked, this,
            [this] { Module().RunGroupsCommand(TModuleCommand::mcNew, TViewState::vsNew, -1, kGroupsParam); });
    connect(m_btnNewApp, &QToolButton::clicked, this, [this] { ReportingFailures([this] { NewAppointment(); }); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { ReportingFailures([this] { EditSelected(); }); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ViewSelected(); }); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { ReportingFailures([this] { ViewSelected(); }); });
    connect(m_btnPresence, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ShowAttendance(); }); });
    connect(m_btnAppCards, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ShowCards(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteSelected(); }); });

    m_list->setHeaderHidden(true);
    // Checked before the toggled signals are connected; otherwise the constructor would already
    // ask for a refresh.
    m_rbByName->setChecked(true);
    for (QRadioButton* order : {m_rbByName, m_rbByStartDateDESC, m_rbByStartDateASC, m_rbCategory})
        connect(order, &QRadioButton::toggled, this, [this](bool checked) {
            // Switching the order toggles two buttons, the old one off and the new one on.
            // Reacting only to the checked one gives a single reload per switch.
            if (checked)
                RefreshData();
        });
    connect(m_list, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* row) {
        ReportingFailures([this, row] {
            // Rows that already have children are not loaded again, which also covers group rows
            // expanded by code. An appointment list that came back empty is asked for anew at the
            // next expansion.
            if (row->childCount() > 0)
                return;
            if (row->data(0, kKindRole).toString() == kAppointsRow)
                LoadAppointments(row);
            else if (row->data(0, kAppointmentRole).toInt() > 0)
                LoadParticipants(row);
        });
    });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] {
        // The buttons are set first and outside the failure handling, so they match the selection
        // even when rendering the preview fails.
        UpdateButtons();
        ReportingFailures([this] { UpdatePreview(); });
    });

    auto* orders = Named(new QGroupBox(tr("Sort order")), QStringLiteral("gbSortOrder"));
    auto* orderLayout = new QVBoxLayout(orders);
    // The layout makes the group box the parent of all four buttons, and sharing a parent is what
    // makes radio buttons exclude one another.
    for (QRadioButton* order : {m_rbByName, m_rbByStartDateDESC, m_rbByStartDateASC, m_rbCategory})
        orderLayout->addWidget(order);
    orderLayout->addStretch();
    auto* layout = new QHBoxLayout(BackPanel());
    auto* column = new QVBoxLayout;
    column->addWidget(m_list, 3);
    column->addWidget(m_preview, 1);
    layout->addLayout(column, 1);
    layout->addWidget(orders);
}

TfrmGroupsOverView::~TfrmGroupsOverView() = default;

TZVGroupsData& TfrmGroupsOverView::Module() const
{
    return GroupsModuleOf(*this);
}

// Decides between the patient's list and the unit's list, and whether the changing buttons are
// hidden. A frame without a party counts as not being in a patient container.
bool TfrmGroupsOverView::InPatientContainer() const
{
    const ContainerType kind = Party() ? Party()->GetContainerType() : ContainerType::ctNone;
    return kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm;
}

void TfrmGroupsOverView::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    const FacadeSession session = Module().Session();
    // Loaded before the first refresh because LoadParticipants takes resource names from this set
    // rather than asking for them at each expansion.
    m_resources = FacadeProxy::Call(session, GetResources, session.unitId);
    // In a patient container the list is for looking: Close, View and App. card are left on the
    // bar.
    if (InPatientContainer())
        for (QToolButton* hidden : {m_btnNewGroup, m_btnNewApp, m_btnEdit, m_btnPresence, m_btnDelete})
            ShowOnToolBar(hidden, false);
    RefreshData();
}

void TfrmGroupsOverView::RefreshData()
{
    // LoadList reads the patient through Party() without a check of its own, so the party must be
    // tested here. The idle test keeps a message or a sort switch from starting a second load
    // inside a running one.
    if (!IsIdle() || !Party())
        return;
    LoadList();
    m_list->setFocus();
    UpdateButtons();
}

// The row id is ignored: a change in the groups module rebuilds the whole list, which also folds
// appointments that had been expanded.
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

// A missing category, an unknown term and a term with an empty name all give the same text, so
// AddGroups gathers such groups under one heading.
QString TfrmGroupsOverView::CategoryText(const DataSet& group) const
{
    if (!group.FieldByName(kCategoryId).IsNull())
        if (TzvTerm* term = SessionFrameData().GetTerm(group.FieldByName(kCategoryId).AsInteger());
            term && !term->termName.isEmpty())
            return term->termName;
    return tr("[No category]");
}

// Category order means two things. In the unit's list the groups are sorted by name and then
// spread over category headings by AddGroups. In a patient container no sort is set, so the groups
// keep the order in which the facade returned them.
void TfrmGroupsOverView::SortGroups(DataSet& groups) const
{
    if (m_rbByStartDateDESC->isChecked())
        groups.SetSort(QStringLiteral("StartDate DESC"));
    else if (m_rbByStartDateASC->isChecked())
        groups.SetSort(QStringLiteral("StartDate ASC"));
    else if (!m_rbCategory->isChecked() || !InPatientContainer())
        groups.SetSort(QStringLiteral("Name ASC"));
}

void TfrmGroupsOverView::LoadList()
{
    TZVFrameBusyScope busy(*this);
    // Read before the tree is cleared, since clearing drops the current row and its group id with
    // it.
    const int selectedGroup = SelectedGroupId();
    m_list->clear();
    const FacadeSession session = Module().Session();
    if (InPatientContainer()) {
        auto [groups, patients, users] = FacadeProxy::Call(session, GetPatientGroups, session.unitId, Party()->Patient().ID());
        SortGroups(*groups);
        // Each call walks the whole set and adds the groups that match. The heading is made at the
        // first match, so a patient without finished groups gets no "Finished" row. AddGroup reads
        // the group at the cursor and moves only the member sets, which keeps this loop intact.
        const auto addWhere = [&](const std::function<bool(const DataSet&)>& belongs, const QString& heading) {
            QTreeWidgetItem* parent = nullptr;
            for (groups->First(); !groups->Eof(); groups->Next()) {
                if (!belongs(*groups))
                    continue;
                if (!heading.isEmpty() && !parent)
                    parent = AddRow(m_list, nullptr, heading, kHeadingRow, -1);
                AddGroup(*groups, *patients, *users, parent);
            }
        };
        // The three filters do not overlap. A deleted group whose end date has passed appears
        // under "Deleted" and not under "Finished" as well.
        addWhere([](const DataSet& group) { return !IsDeleted(group) && !IsFinished(group); }, {});
        addWhere([](const DataSet& group) { return !IsDeleted(group) && IsFinished(group); }, tr("Finished"));
        addWhere(IsDeleted, tr("Deleted"));
    } else {
        // Here the facade separates active from finished groups by the time passed in, and the
        // "Finished" heading is shown even when it is empty.
        auto [active, activePatients, activeUsers] = FacadeProxy::Call(session, GetActiveGroups, session.unitId, Now());
        AddGroups(*active, *activePatients, *activeUsers, nullptr);
        QTreeWidgetItem* finished = AddRow(m_list, nullptr, tr("Finished"), kHeadingRow, -1);
        auto [done, donePatients, doneUsers] = FacadeProxy::Call(session, GetFinishedGroups, session.unitId, Now());
        AddGroups(*done, *donePatients, *doneUsers, finished);
    }
    // Selects the previous group again, or the first row if it is gone. Only group rows are
    // matched, so after a reload with an appointment of group 12 selected, the selection moves up
    // to the row of group 12. An empty list gets no current row.
    QTreeWidgetItem* focus = m_list->topLevelItemCount() > 0 ? m_list->topLevelItem(0) : nullptr;
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if ((*it)->data(0, kKindRole).toString() == kGroupRow && (*it)->data(0, kGroupRole).toInt() == selectedGroup) {
            focus = *it;
            break;
        }
    m_list->setCurrentItem(focus);
}

void TfrmGroupsOverView::AddGroups(DataSet& groups, DataSet& patients, DataSet& users, QTreeWidgetItem* parent)
{
    SortGroups(groups);
    if (!m_rbCategory->isChecked()) {
        for (groups.First(); !groups.Eof(); groups.Next())
            AddGroup(groups, patients, users, parent);
        return;
    }
    QMap<QString, QTreeWidgetItem*> headings;
    for (groups.First(); !groups.Eof(); groups.Next()) {
        const QString category = CategoryText(groups);
        // The reference points into the map: a new category starts as a null pointer, and the
        // assignment below stores the heading for later groups. Headings appear in order of first
        // use, so groups A (Pain), B (Sleep) and C (Pain) give Pain with A and C, then Sleep with
        // B.
        QTreeWidgetItem*& heading = headings[category];
        if (!heading)
            heading = AddRow(m_list, parent, category, kHeadingRow, -1);
        AddGroup(groups, patients, users, heading);
    }
    for (QTreeWidgetItem* heading : headings)
        heading->setExpanded(true);
}

// Expects the group cursor on the group to add. The member sets cover all groups of the list, so
// both are scanned from the start for each group and their cursors are left at the end.
QTreeWidgetItem* TfrmGroupsOverView::AddGroup(DataSet& group, DataSet& patients, DataSet& users, QTreeWidgetItem* parent)
{
    const int groupId = group.FieldByName(kGrGroupId).AsInteger();
    QString text = group.FieldByName(kName).AsString() + QStringLiteral(" - ") + CategoryText(group);
    // A date that is not set is left out together with its separator.
    for (const QString& field : {kStartDate, kEndDate})
        if (!group.FieldByName(field).IsNull())
            text += QStringLiteral(" - ") + DateToShortStr(false, group.FieldByName(field).AsDateTime());
    QTreeWidgetItem* row = AddRow(m_list, parent, text, kGroupRow, groupId);
    QTreeWidgetItem* members = nullptr;
    // Makes the "Members" row when the first member is found and returns the same row after that.
    // Users and patients share it, and a group without either has none.
    const auto heading = [&] {
        return members ? members : (members = AddRow(m_list, row, tr("Members"), kMembersRow, groupId));
    };
    for (users.First(); !users.Eof(); users.Next())
        if (users.FieldByName(kGrGroupId).AsInteger() == groupId)
            AddRow(m_list, heading(), users.FieldByName(kName).AsString(), QStringLiteral("Member"), groupId)
                ->setIcon(0, Picture(kUserPicture));
    for (patients.First(); !patients.Eof(); patients.Next())
        if (patients.FieldByName(kGrGroupId).AsInteger() == groupId) {
            QTreeWidgetItem* member = AddRow(m_list, heading(), PatientRowName(patients), QStringLiteral("Member"), groupId);
            member->setIcon(0, Picture(kPatientPicture));
            member->setData(0, kPatientRole, patients.FieldByName(kPatientId).AsInteger());
        }
    // The indicator shows an expander although there are no children yet; without it the user
    // could not open the row, and opening it is what loads the appointments.
    AddRow(m_list, row, tr("Appointments"), kAppointsRow, groupId)->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    row->setExpanded(true);
    return row;
}

// Appends without clearing, so it must be called only for a heading without children, as the
// expand handler does.
void TfrmGroupsOverView::LoadAppointments(QTreeWidgetItem* heading)
{
    const int groupId = heading->data(0, kGroupRole).toInt();
    const FacadeDataSet appointments = FacadeProxy::Call(Module().Session(), GetGroupAppointments, groupId);
    for (appointments->First(); !appointments->Eof(); appointments->Next()) {
        QTreeWidgetItem* row = AddRow(m_list, heading, AppointmentLine(*appointments) + QStringLiteral(" ") + tr("min") + u' '
                                                          + appointments->FieldByName(kDescription).AsString(),
                                      QStringLiteral("Appointment"), groupId);
        // This id is what turns the row into an appointment for the buttons, the preview and the
        // commands.
        row->setData(0, kAppointmentRole, appointments->FieldByName(kGrAppointmentId).AsInteger());
        row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
}

void TfrmGroupsOverView::LoadParticipants(QTreeWidgetItem* appointment)
{
    TZVFrameBusyScope busy(*this);
    const int appointmentId = appointment->data(0, kAppointmentRole).toInt();
    const int groupId = appointment->data(0, kGroupRole).toInt();
    const FacadeSession session = Module().Session();
    auto [links, bookings, patients] = FacadeProxy::Call(session, GetAppointment, appointmentId);
    // Attendance comes as separate sets of patients and users; a participant attended if its id is
    // found there.
    auto [attendingPatients, attendingUsers] = FacadeProxy::Call(session, GetAttendance, appointmentId);
    const auto add = [&](const QString& text, int picture, bool attended) {
        QTreeWidgetItem* row = AddRow(m_list, appointment, text, QStringLiteral("Participant"), groupId);
        // Participants carry the id of their appointment, so Edit, View or Delete on a participant
        // acts on the whole appointment.
        row->setData(0, kAppointmentRole, appointmentId);
        row->setIcon(0, Picture(attended ? kAttendedPicture : picture));
        return row;
    };
    // Two passes over the bookings put users before resources whatever their stored order: room,
    // Anna, room, Bo is listed as Anna, Bo, room, room.
    for (bookings->First(); !bookings->Eof(); bookings->Next())
        if (!bookings->FieldByName(kUserId).IsNull()) {
            const int userId = bookings->FieldByName(kUserId).AsInteger();
            add(SessionFrameData().GetUserByUserID(userId).Name(), kUserPicture, attendingUsers->Locate(kUserId, userId));
        }
    for (bookings->First(); !bookings->Eof(); bookings->Next())
        if (!bookings->FieldByName(kTMResourceId).IsNull()) {
            const int resourceId = bookings->FieldByName(kTMResourceId).AsInteger();
            // Attendance is held for users and patients only, so a resource is always added as not
            // attended. One that is not in the loaded set gets a row without text.
            add(m_resources->Locate(kTMResourceId, resourceId) ? m_resources->FieldByName(kName).AsString() : QString(),
                kResourcePicture, false);
        }
    for (patients->First(); !patients->Eof(); patients->Next()) {
        const int patientId = patients->FieldByName(kPatientId).AsInteger();
        add(PatientRowName(*patients), kPatientPicture, attendingPatients->Locate(kPatientId, patientId))
            ->setData(0, kPatientRole, patientId);
    }
}

// Heading rows store -1 as well, so callers need a single "> 0" test for both no selection and a
// row without a group.
int TfrmGroupsOverView::SelectedGroupId() const
{
    const QTreeWidgetItem* row = m_list->currentItem();
    return row ? row->data(0, kGroupRole).toInt() : -1;
}

int TfrmGroupsOverView::SelectedAppointmentId() const
{
    const QTreeWidgetItem* row = m_list->currentItem();
    return row ? row->data(0, kAppointmentRole).toInt() : -1;
}

// The "Appointments" row belongs to a group but stands for no single record, so of the buttons set
// here it enables only New appointment. A member row acts on its group. An appointment or
// participant row has both ids and enables all six.
void TfrmGroupsOverView::UpdateButtons()
{
    const QTreeWidgetItem* row = m_list->currentItem();
    const QString kind = row ? row->data(0, kKindRole).toString() : QString();
    const bool group = SelectedGroupId() > 0;
    const bool appointment = SelectedAppointmentId() > 0;
    m_btnNewApp->setEnabled(group && kind != kHeadingRow);
    m_btnEdit->setEnabled(group && kind != kAppointsRow);
    m_btnView->setEnabled(group && kind != kAppointsRow);
    m_btnDelete->setEnabled(appointment || (group && kind != kAppointsRow));
    m_btnPresence->setEnabled(appointment);
    m_btnAppCards->setEnabled(appointment);
}

void TfrmGroupsOverView::UpdatePreview()
{
    const QTreeWidgetItem* row = m_list->currentItem();
    if (!row || SelectedGroupId() <= 0 || row->data(0, kKindRole).toString() == kAppointsRow) {
        m_preview->Clear();
        return;
    }
    // The appointment must be tested first: its row carries the group id too, and testing the
    // group first would always show the group.
    if (SelectedAppointmentId() > 0)
        Module().RenderAppointmentPreview(*m_preview, SelectedAppointmentId(), false);
    else
        Module().RenderGroupPreview(*m_preview, SelectedGroupId(), false);
}

void TfrmGroupsOverView::NewAppointment()
{
    // For a new appointment the id passed along is that of the group; when editing or viewing with
    // the same parameter it is the appointment's own.
    if (SelectedGroupId() > 0)
        Module().RunGroupsCommand(TModuleCommand::mcNew, TViewState::vsNew, SelectedGroupId(), kAppointsParam);
}

void TfrmGroupsOverView::EditSelected()
{
    if (SelectedAppointmentId() > 0)
        Module().RunGroupsCommand(TModuleCommand::mcEdit, TViewState::vsEdit, SelectedAppointmentId(), kAppointsParam);
    else if (SelectedGroupId() > 0)
        Module().RunGroupsCommand(TModuleCommand::mcEdit, TViewState::vsEdit, SelectedGroupId(), kGroupsParam);
}

void TfrmGroupsOverView::ViewSelected()
{
    const QTreeWidgetItem* row = m_list->currentItem();
    // A double click gets here without passing the button's enabled state, so the conditions of
    // UpdateButtons are checked again.
    if (!row || SelectedGroupId() <= 0 || row->data(0, kKindRole).toString() == kAppointsRow)
        return;
    if (SelectedAppointmentId() > 0)
        Module().RunGroupsCommand(TModuleCommand::mcView, TViewState::vsView, SelectedAppointmentId(), kAppointsParam);
    else
        Module().RunGroupsCommand(TModuleCommand::mcView, TViewState::vsView, SelectedGroupId(), kGroupsParam);
}

void TfrmGroupsOverView::ShowAttendance()
{
    // Attendance is opened as a new record, with the appointment id in place of a row id.
    if (SelectedAppointmentId() > 0)
        Module().RunGroupsCommand(TModuleCommand::mcNew, TViewState::vsNew, SelectedAppointmentId(), kPresenceParam);
}

void TfrmGroupsOverView::ShowCards()
{
    if (SelectedAppointmentId() > 0)
        Module().ShowAppointmentCards(SelectedAppointmentId());
}

void TfrmGroupsOverView::DeleteSelected()
{
    const FacadeSession session = Module().Session();
    const int appointmentId = SelectedAppointmentId();
    const int groupId = SelectedGroupId();
    if (appointmentId > 0) {
        auto [links, bookings, patients] = FacadeProxy::Call(session, GetAppointment, appointmentId);
        links->First();
        // The creating group is read from the first link row and compared with the group under
        // which the appointment was selected.
        const int creator = links->IsEmpty() ? -1 : links->FieldByName(kCreatorGrGroupId).AsInteger();
        QString question = tr("Do you want to delete selected appointment?");
        const QString tail = QStringLiteral("\r\n") + tr("The appointment will be deleted for all group/groups.")
                             + QStringLiteral("\r\n") + tr("Do you wish to continue ?");
        // The question depends on where the appointment was selected. Say group 4 created it and
        // group 9 takes part: from group 9 the user is told that 4 created it, from group 4 that 9
        // is included, and with group 4 alone the plain question is asked. In each case the
        // appointment is deleted for all groups.
        if (creator != groupId) {
            const QString name = links->Locate(kGrGroupId, creator) ? links->FieldByName(kName).AsString() : QString();
            question = tr("This appointment was created by:") + QStringLiteral("\r\n\"") + name + QStringLiteral("\".") + tail;
        } else if (links->RecordCount() > 1) {
            QStringList others;
            for (links->First(); !links->Eof(); links->Next())
                if (links->FieldByName(kGrGroupId).AsInteger() != creator)
                    others << links->FieldByName(kName).AsString();
            question = tr("This appointment include other group/groups:") + QStringLiteral("\r\n\"")
                       + others.join(QStringLiteral(", ")) + QStringLiteral("\".") + tail;
        }
        // Cancel is the default button, and any answer but OK leaves before something is deleted
        // or a message is posted.
        if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
            return;
        FacadeProxy::Call(session, DeleteAppointment, appointmentId);
    } else if (groupId > 0 && m_list->currentItem()->data(0, kKindRole).toString() != kAppointsRow) {
        if (MessageDlgDefault(tr("Do you want to delete selected group?"), MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0)
            != mrOk)
            return;
        // A group can be deleted only once its appointments are gone; they are counted afresh
        // through the facade, since the tree may not have loaded them.
        if (FacadeProxy::Call(session, GetGroupAppointments, groupId)->RecordCount() > 0) {
            ShowMessageDlg(tr("Please remove all appointments first."), MsgDlgType::mtError, mbOK);
            return;
        }
        // The group is not removed but flagged as deleted and saved, which is why a patient's list
        // can still show it under "Deleted". SaveGroup takes the members as well, so they are
        // fetched and handed back unchanged.
        auto [group, patients, users] = FacadeProxy::Call(session, GetGroup, groupId);
        group->First();
        group->Edit();
        group->FieldByName(kDeleted).SetAsBoolean(true);
        group->Post();
        FacadeProxy::Call(session, SaveGroup, *group, *patients, *users);
    } else {
        return;
    }
    // Reached only after a completed delete, as the other paths return earlier. The messages
    // inform the bus, while the direct refresh keeps this list from depending on them.
    PostDataRowDeleted(0);
    PostModuleNotifyAll(-1);
    RefreshData();
}

} // namespace qor
