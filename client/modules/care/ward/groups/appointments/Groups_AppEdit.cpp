/*
 * Plans a new group appointment with one or more occasions, or edits a stored one, which has a
 * single occasion. ApplyCommand picks the case and fills three datasets, the occasion list and the
 * participant list. The input fields show the focused occasion: ShowOccasion copies it into them
 * and StoreFields copies them back, with m_loading keeping the two apart. RefreshCollisions
 * fetches busy times for the listed users and resources and marks the rows that collide. Save
 * turns the lists back into dataset rows and sends them once per occasion.
 */
#include "Groups_AppEdit.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetHelpers.h"
#include "DateUtils.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "GrAppointmentData.h"
#include "GroupFacade.h"
#include "GroupTexts.h"
#include "Groups_Data.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PatientFinder.h"
#include "USelectUsers.h"
#include "UframeSelectUsers.h"
#include "ZVAutoCorrection.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVTimePanel.h"
#include "frmAddGroup.h"
#include "frmAppRepeats.h"
#include "uZVTimePicker.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace qor {

namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;

constexpr int kSaveTag = 7;
constexpr int kDefaultDuration = 60;
// Must stay negative: Picture answers a negative index with an empty icon, which is how SetPicture
// clears a collision mark.
constexpr int kNoPicture = -1;
enum OccasionColumn { OccasionPicture = 0, OccasionDate = 1, OccasionTime = 2, OccasionAppointmentId = 3 };

QIcon Picture(int index)
{
    return index < 0 ? QIcon() : ImageModule2().Common_Images16().Icons().value(index);
}

// Turns the time picker's fraction of a day into a time: 0.75 is 64800000 ms, so 18:00. The
// rounding matters because SetStartTime cuts to whole minutes: a product a hair under 7:10 would
// otherwise become 7:09.
QTime TimeOfDay(double fraction)
{
    return QTime(0, 0).addMSecs(int(qRound64(fraction * 86400000.0)));
}

double DayFraction(const QTime& time)
{
    return time.msecsSinceStartOfDay() / 86400000.0;
}

// As the time edit shows it.
QString ShortTime(const QTime& time)
{
    return ShortTimeText(time.hour() * 60 + time.minute());
}

QString ShortDate(const QDate& day)
{
    return DateToShortStr(false, day.startOfDay());
}

// The booking field for the id kept in a member column. Every column but MemberUserId gives the
// resource field, so the patients' column must not be passed; patients are stored in m_patients
// instead.
QString FieldFor(TfrmGroupsAppEdit::MemberColumn idColumn)
{
    return idColumn == TfrmGroupsAppEdit::MemberUserId ? kUserId : kTMResourceId;
}

} // namespace

TfrmGroupsAppEdit::TfrmGroupsAppEdit(QWidget* owner)
    : TZVButtonsToolFrame(owner), m_btnSave(nullptr), m_btnRepeat(nullptr),
      m_gbAppointment(Named(new QGroupBox, QStringLiteral("gbAppointment"))),
      m_edtAppDescr(Named(new QLineEdit, QStringLiteral("edtAppDescr"))),
      m_dpStartDate(Named(new TZVDropDownMonthCalendar, QStringLiteral("dpStartDate"))),
      m_tpStartTime(Named(new TZVTimePicker, QStringLiteral("tpStartTime"))),
      m_spDuration(Named(new QSpinBox, QStringLiteral("spDuration"))),
      m_memAppMemo(Named(new QPlainTextEdit, QStringLiteral("memAppMemo"))),
      m_lblRepeats(Named(new QLabel(tr("Repeats:")), QStringLiteral("lblRepeats"))),
      m_cxRepeats(Named(new QTreeWidget, QStringLiteral("cxRepeats"))),
      m_btnRemoveRep(Named(new QPushButton(tr("Remove")), QStringLiteral("BtnRemoveRep"))),
      m_cxMembers(Named(new QTreeWidget, QStringLiteral("cxMembers"))),
      m_btnPatients(Named(new QPushButton(tr("Patients")), QStringLiteral("btnPatients"))),
      m_btnUsers(Named(new QPushButton(tr("Users/Resources")), QStringLiteral("btnUsers"))),
      m_btnRemove(Named(new QPushButton(tr("Remove")), QStringLiteral("btnRemove"))),
      m_lbGroups(Named(new QListWidget, QStringLiteral("lbGroups"))),
      m_btnAddGroup(Named(new QPushButton(tr("Add group")), QStringLiteral("btnAddGroup"))),
      m_btnRemoveGroup(Named(new QPushButton(tr("Remove")), QStringLiteral("btnRemoveGroup")))
{
    SetCaption(tr("New group appointment"));
    SetModuleId(TModuleID::miGroups);
    // A click on the empty workspace focuses the frame.
    setFocusPolicy(Qt::ClickFocus);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnRepeat = AddTextToolButton(*ToolBar(), QStringLiteral("btnRepeat"), tr("Repeat"));
    SetToolButtonTag(*m_btnSave, kSaveTag);
    m_btnSave->setEnabled(false);
    // CloseFrame runs only when Save returns true. A refusal returns false and an exception leaves
    // the inner function early, so in both cases the entries stay open for another try.
    connect(m_btnSave, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            if (Save())
                CloseFrame();
        });
    });
    connect(m_btnRepeat, &QToolButton::clicked, this, [this] { ReportingFailures([this] { Repeat(); }); });
    (new QVBoxLayout(BackPanel()))->addWidget(CreateInputPanel());
}

TfrmGroupsAppEdit::~TfrmGroupsAppEdit() = default;

QWidget* TfrmGroupsAppEdit::CreateInputPanel()
{
    auto* panel = Named(new QWidget(BackPanel()), QStringLiteral("pnlBack"));
    m_tpStartTime->SetAllowBlank(false);
    // These start values are set before the signals are connected below, so they don't reach
    // FieldChanged, which would mark the frame modified and look up collisions before any data is
    // loaded.
    m_tpStartTime->SetTime(DayFraction(QTime(12, 0)));
    m_spDuration->setRange(5, 24 * 60);
    m_spDuration->setSingleStep(5);
    m_spDuration->setValue(5);
    MakeStepOnly(*m_spDuration);
    AutoCorrection().Attach(m_memAppMemo);
    m_cxRepeats->setHeaderHidden(true);
    m_cxRepeats->setColumnCount(4);
    m_cxRepeats->setColumnHidden(OccasionAppointmentId, true);
    m_cxRepeats->setRootIsDecorated(false);
    // The collision mark and the date as wide as they need, the time in the rest: no scrolling.
    QHeaderView& occasions = *m_cxRepeats->header();
    occasions.setStretchLastSection(false);
    for (const int fitted : {OccasionPicture, OccasionDate})
        occasions.setSectionResizeMode(fitted, QHeaderView::ResizeToContents);
    occasions.setSectionResizeMode(OccasionTime, QHeaderView::Stretch);
    m_cxMembers->setHeaderHidden(true);
    m_cxMembers->setColumnCount(4);
    // The ids are kept as text in these hidden columns. A row fills exactly one of them, and which
    // one tells whether it is a user, a resource or a patient.
    for (const int hidden : {MemberUserId, MemberResourceId, MemberPatientId})
        m_cxMembers->setColumnHidden(hidden, true);
    m_cxMembers->setRootIsDecorated(false);

    // The texts belong to the focused occasion as they are typed: focusing another one shows its own.
    connect(m_edtAppDescr, &QLineEdit::textChanged, this, &TfrmGroupsAppEdit::TextChanged);
    connect(m_memAppMemo, &QPlainTextEdit::textChanged, this, &TfrmGroupsAppEdit::TextChanged);
    connect(m_dpStartDate, &TZVDropDownMonthCalendar::OnChange, this, &TfrmGroupsAppEdit::FieldChanged);
    connect(m_tpStartTime, &QLineEdit::textChanged, this, &TfrmGroupsAppEdit::FieldChanged);
    connect(m_spDuration, &QSpinBox::valueChanged, this, &TfrmGroupsAppEdit::FieldChanged);
    // The participants' marks refer to the focused occasion, so a change of focus has to work them
    // out anew. While the frame is busy the query is skipped; the code that is changing the list
    // calls RefreshCollisions once at its end.
    connect(m_cxRepeats, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) {
        ShowOccasion(row);
        if (IsIdle())
            RefreshCollisions();
    });
    connect(m_btnRemoveRep, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RemoveOccasion(); }); });
    connect(m_btnPatients, &QPushButton::clicked, this, [this] { ReportingFailures([this] { AddPatient(); }); });
    connect(m_btnUsers, &QPushButton::clicked, this, [this] { ReportingFailures([this] { ChooseUsersAndResources(); }); });
    connect(m_btnRemove, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RemoveParticipant(); }); });
    connect(m_btnAddGroup, &QPushButton::clicked, this, [this] { ReportingFailures([this] { AddGroup(); }); });
    connect(m_btnRemoveGroup, &QPushButton::clicked, this, [this] { ReportingFailures([this] { RemoveGroup(); }); });

    // Date and start time side by side, the duration below them: a whole date leaves no room
    // for all three in one row beside the participants at a casebook's width.
    auto* fields = new QGridLayout(m_gbAppointment);
    fields->addWidget(new QLabel(tr("Description:")), 0, 0, 1, 2);
    fields->addWidget(m_edtAppDescr, 1, 0, 1, 2);
    fields->addWidget(new QLabel(tr("Date:")), 2, 0);
    fields->addWidget(new QLabel(tr("Start time:")), 2, 1);
    fields->addWidget(m_dpStartDate, 3, 0);
    fields->addWidget(m_tpStartTime, 3, 1);
    fields->addWidget(new QLabel(tr("Duration:")), 4, 0, 1, 2);
    auto* duration = new QHBoxLayout;
    duration->addWidget(m_spDuration);
    duration->addWidget(new QLabel(tr("minutes")));
    duration->addStretch();
    fields->addLayout(duration, 5, 0, 1, 2);
    fields->addWidget(new QLabel(tr("Comment:")), 6, 0, 1, 2);
    fields->addWidget(m_memAppMemo, 7, 0, 1, 2);
    fields->addWidget(m_lblRepeats, 8, 0, 1, 2);
    fields->addWidget(m_cxRepeats, 9, 0, 1, 2);
    fields->addWidget(m_btnRemoveRep, 10, 1, Qt::AlignRight);

    auto* participants = Named(new QGroupBox(tr("Participants")), QStringLiteral("gbParticipants"));
    auto* members = new QGridLayout(participants);
    members->addWidget(m_cxMembers, 0, 0, 1, 3);
    members->addWidget(m_btnPatients, 1, 0);
    members->addWidget(m_btnUsers, 1, 1);
    members->addWidget(m_btnRemove, 1, 2);

    auto* groups = Named(new QGroupBox(tr("Additional groups")), QStringLiteral("gbGroups"));
    auto* groupLayout = new QGridLayout(groups);
    groupLayout->addWidget(m_lbGroups, 0, 0, 1, 2);
    groupLayout->addWidget(m_btnAddGroup, 1, 0);
    groupLayout->addWidget(m_btnRemoveGroup, 1, 1);

    auto* layout = new QGridLayout(panel);
    layout->addWidget(m_gbAppointment, 0, 0, 2, 1);
    layout->addWidget(participants, 0, 1);
    layout->addWidget(groups, 1, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    return panel;
}

TZVGroupsData& TfrmGroupsAppEdit::Module() const
{
    return GroupsModuleOf(*this);
}

void TfrmGroupsAppEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    const FacadeSession session = Module().Session();
    // Loaded before ApplyCommand because LoadAppointment takes the resources' names from this
    // list.
    m_resources = FacadeProxy::Call(session, GetResources, session.unitId);
    ApplyCommand();
    UpdateButtons();
    if (m_dpStartDate->isEnabled())
        m_dpStartDate->setFocus();
}

// The row id in the parameters means the appointment when editing and the group when creating. In
// other view states no data is loaded here.
void TfrmGroupsAppEdit::ApplyCommand()
{
    TZVModuleParamCommand params(Params());
    if (ViewState() == TViewState::vsEdit) {
        m_appointmentId = params.DataRowID();
        LoadAppointment();
        SetCaption(tr("Edit group appointment"));
        // Hidden but still in use: the list holds the appointment's one occasion, and StoreFields,
        // RefreshCollisions and Save all work through its rows.
        for (QWidget* hidden : std::initializer_list<QWidget*>{m_lblRepeats, m_cxRepeats, m_btnRemoveRep})
            hidden->hide();
        ShowOnToolBar(m_btnRepeat, false);
    } else if (ViewState() == TViewState::vsNew) {
        m_groupId = params.DataRowID();
        StartNewAppointment();
        LoadGroupMembers();
        RefreshCollisions();
    }
}

void TfrmGroupsAppEdit::StartNewAppointment()
{
    {
        TZVFrameBusyScope busy(*this);
        std::tie(m_links, m_bookings, m_patients) = FacadeProxy::Call(Module().Session(), NewAppointment);
        TGrAppRec occasion;
        QDate day = Party() ? Party()->GetDataDate().date() : Now().date();
        if (!day.isValid())
            day = Now().date();
        const QDateTime start = NextFullTenMinutes(day, Now().time());
        // Taken from start, not from day: at 23:55 the next full ten minutes are 00:00 of the
        // following day, so the date moves on too.
        occasion.SetDate(start.date());
        occasion.SetStartTime(start.time());
        occasion.Duration = kDefaultDuration;
        m_cxRepeats->setCurrentItem(AddOccasionRow(occasion));
    }
}

void TfrmGroupsAppEdit::LoadGroupMembers()
{
    auto [group, patients, users] = FacadeProxy::Call(Module().Session(), GetGroup, m_groupId);
    for (users->First(); !users->Eof(); users->Next())
        AddMember(MemberUserId, users->FieldByName(kUserId).AsInteger(), users->FieldByName(kName).AsString(), false);
    for (patients->First(); !patients->Eof(); patients->Next())
        AddMember(MemberPatientId, patients->FieldByName(kPatientId).AsInteger(), PatientRowName(*patients), false);
}

// Rebuilds the lists from the stored rows. The bookings name the users and resources, and the
// occasion's time and texts are read from the first booking alone. Without bookings no occasion
// row is made.
void TfrmGroupsAppEdit::LoadAppointment()
{
    {
        TZVFrameBusyScope busy(*this);
        std::tie(m_links, m_bookings, m_patients) = FacadeProxy::Call(Module().Session(), GetAppointment, m_appointmentId);
        m_links->First();
        m_groupId = m_links->IsEmpty() ? -1 : m_links->FieldByName(kCreatorGrGroupId).AsInteger();
        m_bookings->First();
        if (!m_bookings->IsEmpty()) {
            m_appointmentId = m_bookings->FieldByName(kGrAppointmentId).AsInteger();
            const QDateTime start = m_bookings->FieldByName(kAppStart).AsDateTime();
            TGrAppRec occasion;
            occasion.SetDate(start);
            occasion.SetStartTime(start.time());
            occasion.Duration = MinutesOf(start, m_bookings->FieldByName(kAppStop).AsDateTime());
            occasion.Description = m_bookings->FieldByName(kDescription).AsString();
            occasion.Todo = m_bookings->FieldByName(kTodo).AsString();
            m_cxRepeats->setCurrentItem(AddOccasionRow(occasion));
        }
        // Two passes over the same bookings put the users above the resources; patients follow.
        // ChooseUsersAndResources keeps to the same order.
        for (m_bookings->First(); !m_bookings->Eof(); m_bookings->Next())
            if (!m_bookings->FieldByName(kUserId).IsNull()) {
                const int userId = m_bookings->FieldByName(kUserId).AsInteger();
                AddMember(MemberUserId, userId, SessionFrameData().GetUserByUserID(userId).Name(), false);
            }
        for (m_bookings->First(); !m_bookings->Eof(); m_bookings->Next())
            if (!m_bookings->FieldByName(kTMResourceId).IsNull()) {
                const int resourceId = m_bookings->FieldByName(kTMResourceId).AsInteger();
                AddMember(MemberResourceId, resourceId, ResourceName(resourceId), false);
            }
        for (m_patients->First(); !m_patients->Eof(); m_patients->Next())
            AddMember(MemberPatientId, m_patients->FieldByName(kPatientId).AsInteger(), PatientRowName(*m_patients), false);
        for (m_links->First(); !m_links->Eof(); m_links->Next()) {
            const int groupId = m_links->FieldByName(kGrGroupId).AsInteger();
            // The creator group becomes the box title and stays out of the list, so RemoveGroup
            // cannot reach its link.
            if (groupId == m_groupId) {
                m_gbAppointment->setTitle(m_links->FieldByName(kName).AsString());
                continue;
            }
            auto* item = new QListWidgetItem(m_links->FieldByName(kName).AsString(), m_lbGroups);
            item->setData(Qt::UserRole, groupId);
        }
    }
    RefreshCollisions();
}

// Appends a row and files its occasion under the row's pointer. Each row needs such an entry,
// since RefreshCollisions and Save look it up with at(), which throws for a missing key.
QTreeWidgetItem* TfrmGroupsAppEdit::AddOccasionRow(const TGrAppRec& occasion)
{
    auto* row = new QTreeWidgetItem(m_cxRepeats);
    m_occasions[row] = occasion;
    WriteOccasionRow(*row, occasion);
    return row;
}

void TfrmGroupsAppEdit::WriteOccasionRow(QTreeWidgetItem& row, const TGrAppRec& occasion)
{
    row.setText(OccasionDate, ShortDate(occasion.Date()));
    row.setText(OccasionTime, ShortTime(occasion.StartTime()));
}

void TfrmGroupsAppEdit::ShowOccasion(QTreeWidgetItem* row)
{
    const auto found = m_occasions.find(row);
    if (found == m_occasions.end())
        return;
    const TGrAppRec& occasion = found->second;
    // The setters below can fire change signals that end in StoreFields. Without the flag, setting
    // the date would write the previous occasion's time, duration and texts over the ones about to
    // be shown.
    m_loading = true;
    m_dpStartDate->SetDate(occasion.Date());
    m_tpStartTime->SetTime(DayFraction(occasion.StartTime()));
    m_spDuration->setValue(occasion.Duration);
    m_edtAppDescr->setText(occasion.Description);
    m_memAppMemo->setPlainText(occasion.Todo);
    m_loading = false;
}

// Writes the fields into the focused occasion and redraws its row. With no focused row the lookup
// of a null pointer finds nothing, and nothing is stored.
void TfrmGroupsAppEdit::StoreFields()
{
    QTreeWidgetItem* row = m_cxRepeats->currentItem();
    const auto found = m_occasions.find(row);
    if (found == m_occasions.end())
        return;
    TGrAppRec& occasion = found->second;
    occasion.SetDate(m_dpStartDate->GetDate());
    occasion.SetStartTime(TimeOfDay(m_tpStartTime->Time()));
    occasion.Duration = m_spDuration->value();
    occasion.Description = m_edtAppDescr->text();
    occasion.Todo = m_memAppMemo->toPlainText();
    WriteOccasionRow(*row, occasion);
}

void TfrmGroupsAppEdit::TextChanged()
{
    if (m_loading)
        return;
    StoreFields();
    MarkModified();
}

// For date, time and duration, which decide the collisions; the texts go to TextChanged alone and
// cost no query. The flag is tested here too, since an early return in TextChanged would not stop
// RefreshCollisions.
void TfrmGroupsAppEdit::FieldChanged()
{
    if (m_loading)
        return;
    TextChanged();
    RefreshCollisions();
}

// Lists the rows of one kind in display order. The result is a list of its own, so a caller may
// delete the rows while walking it, as ChooseUsersAndResources does.
QList<QTreeWidgetItem*> TfrmGroupsAppEdit::Members(MemberColumn idColumn) const
{
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < m_cxMembers->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* row = m_cxMembers->topLevelItem(i); !row->text(idColumn).isEmpty())
            rows << row;
    return rows;
}

QTreeWidgetItem* TfrmGroupsAppEdit::FindMember(MemberColumn idColumn, int id) const
{
    for (QTreeWidgetItem* row : Members(idColumn))
        if (row->text(idColumn).toInt() == id)
            return row;
    return nullptr;
}

QTreeWidgetItem* TfrmGroupsAppEdit::AddMember(MemberColumn idColumn, int id, const QString& name, bool atTop)
{
    auto* row = new QTreeWidgetItem;
    row->setText(MemberName, name);
    row->setText(idColumn, QString::number(id));
    if (atTop)
        m_cxMembers->insertTopLevelItem(0, row);
    else
        m_cxMembers->addTopLevelItem(row);
    SetPicture(*row, idColumn == MemberUserId ? kUserPicture : idColumn == MemberResourceId ? kResourcePicture : kPatientPicture);
    UpdateButtons();
    return row;
}

// The index is kept under Qt::UserRole beside the icon so that PictureOf can tell which picture a
// row shows; the icon itself doesn't give it back.
void TfrmGroupsAppEdit::SetPicture(QTreeWidgetItem& row, int picture)
{
    const int column = row.treeWidget() == m_cxRepeats ? int(OccasionPicture) : int(MemberName);
    row.setIcon(column, Picture(picture));
    row.setData(column, Qt::UserRole, picture);
}

int TfrmGroupsAppEdit::PictureOf(const QTreeWidgetItem& row) const
{
    const int column = row.treeWidget() == m_cxRepeats ? int(OccasionPicture) : int(MemberName);
    const QVariant picture = row.data(column, Qt::UserRole);
    return picture.isValid() ? picture.toInt() : kNoPicture;
}

QString TfrmGroupsAppEdit::ResourceName(int resourceId) const
{
    return m_resources && m_resources->Locate(kTMResourceId, resourceId) ? m_resources->FieldByName(kName).AsString() : QString();
}

bool TfrmGroupsAppEdit::LocateBooking(MemberColumn idColumn, int id)
{
    return m_bookings->Locate(FieldFor(idColumn), id);
}

// Flags the booking instead of deleting its row, so the deletion is passed on to SaveAppointment.
// A participant without a booking, such as one added since loading, needs no flag.
void TfrmGroupsAppEdit::MarkBookingDeleted(MemberColumn idColumn, int id)
{
    if (!LocateBooking(idColumn, id))
        return;
    m_bookings->Edit();
    m_bookings->FieldByName(kDeleted).SetAsBoolean(true);
    m_bookings->Post();
}

// Marks the occasions that clash with other bookings, and the users and resources involved in the
// focused one. It returns at once while the frame is busy, so loading code calls it after its busy
// block.
void TfrmGroupsAppEdit::RefreshCollisions()
{
    if (!IsIdle())
        return;
    TGrAppointmentsDocument document;
    for (int i = 0; i < m_cxMembers->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_cxMembers->topLevelItem(i);
        // Each user or resource is asked about for each occasion: 3 users and 1 resource over 4
        // occasions give 16 elements. Patients match neither branch and add nothing.
        for (int o = 0; o < m_cxRepeats->topLevelItemCount(); ++o) {
            const TGrAppRec& occasion = m_occasions.at(m_cxRepeats->topLevelItem(o));
            if (!row->text(MemberUserId).isEmpty())
                document.AddUser(row->text(MemberUserId).toInt(), occasion.Start(), occasion.Duration);
            else if (!row->text(MemberResourceId).isEmpty())
                document.AddResource(row->text(MemberResourceId).toInt(), occasion.Start(), occasion.Duration);
        }
    }
    m_document = document.Text();
    m_busy = FacadeProxy::Call(Module().Session(), GetBusyTimes, m_document);
    const auto collidesWith = [this](const TGrAppRec& occasion) {
        return Collides(occasion.Start(), occasion.Stop(), m_busy->FieldByName(kAppStart).AsDateTime(),
                        m_busy->FieldByName(kAppStop).AsDateTime());
    };
    // The appointment's own stored bookings would collide with its unchanged time, so rows
    // carrying its id are passed over. A row without an appointment id is not one of them and
    // counts.
    const auto otherAppointment = [this] {
        return m_busy->FieldByName(kGrAppointmentId).IsNull() ||
               m_busy->FieldByName(kGrAppointmentId).AsInteger() != m_appointmentId;
    };
    for (int o = 0; o < m_cxRepeats->topLevelItemCount(); ++o) {
        QTreeWidgetItem* row = m_cxRepeats->topLevelItem(o);
        bool collides = false;
        for (m_busy->First(); !m_busy->Eof() && !collides; m_busy->Next())
            collides = otherAppointment() && collidesWith(m_occasions.at(row));
        // Sets the picture in both cases, so a mark from an earlier refresh goes away once the
        // clash is gone.
        SetPicture(*row, collides ? kCollisionPicture : kNoPicture);
    }
    for (QTreeWidgetItem* row : Members(MemberUserId))
        SetPicture(*row, kUserPicture);
    for (QTreeWidgetItem* row : Members(MemberResourceId))
        SetPicture(*row, kResourcePicture);
    // Participants are marked for the focused occasion alone: a user busy on the second of two
    // dates is marked while that date has the focus, though the date's own row shows its mark
    // throughout.
    const auto focused = m_occasions.find(m_cxRepeats->currentItem());
    if (focused == m_occasions.end())
        return;
    for (m_busy->First(); !m_busy->Eof(); m_busy->Next()) {
        if (!otherAppointment() || !collidesWith(focused->second))
            continue;
        for (const auto& [column, field] : {std::pair{MemberUserId, kBusyUserId}, std::pair{MemberResourceId, kBusyResourceId}})
            if (!m_busy->FieldByName(field).IsNull())
                if (QTreeWidgetItem* row = FindMember(column, m_busy->FieldByName(field).AsInteger()))
                    SetPicture(*row, kCollisionPicture);
    }
}

void TfrmGroupsAppEdit::AddPatient()
{
    const int patientId = ChooseOnePatientID(true);
    if (!patientId)
        return;
    if (!FindMember(MemberPatientId, patientId)) {
        const TZVPatient patient = SessionFrameData().GetPatient(patientId);
        AddMember(MemberPatientId, patientId, PatientRowName(patient), false);
    }
    RefreshCollisions();
    MarkModified();
}

// Lets the picker edit the whole set of users and resources at once. Resources go through it as
// custom items, and their Kind tells them from users when the selection comes back.
void TfrmGroupsAppEdit::ChooseUsersAndResources()
{
    TfrmSelectUsers picker(SessionFrameData(), this);
    picker.SetMultiSelect(true);
    picker.SetShowUnits(false);
    picker.SetCanSelect(ViewState() != TViewState::vsView);
    picker.SetOwnUnitsOnly(false);
    picker.SetDuplicateMessage(tr("That user is already selected"));
    picker.SetSelectedCaption(tr("&Selected users:"));
    picker.setWindowTitle(tr("Add user"));
    const int resourcePicture = picker.AddImage(Picture(kResourcePicture).pixmap(16, 16));
    // Offers only active resources. An inactive one that already takes part is still handed to the
    // picker, because the selected items are filled from the rows and not from this list.
    picker.SetOnLoadUsers([this, resourcePicture](TframeSelectUsers& users) {
        for (m_resources->First(); !m_resources->Eof(); m_resources->Next())
            if (m_resources->FieldByName(kActive).AsBoolean())
                users
                    .AddCustomItem(m_resources->FieldByName(kName).AsString(),
                                   m_resources->FieldByName(kTMResourceId).AsInteger())
                    .ImageIndex = resourcePicture;
    });
    QList<std::pair<QString, int>> users;
    for (const QTreeWidgetItem* row : Members(MemberUserId))
        users << std::pair{row->text(MemberName), row->text(MemberUserId).toInt()};
    if (!users.isEmpty())
        picker.AddSelectedUsers(users);
    for (const QTreeWidgetItem* row : Members(MemberResourceId)) {
        TZVSelectItem& item = picker.AddSelectedItem(row->text(MemberName), row->text(MemberResourceId).toInt());
        item.Kind = TframeSelectUsers::kCustomKind;
        item.ImageIndex = resourcePicture;
    }
    if (picker.exec() != QDialog::Accepted)
        return;
    // All users and resources are taken out before the chosen ones are added. With users 4 and 9
    // stored and 4 and 11 chosen, both old bookings are flagged; Save clears the flag of 4,
    // appends a booking for 11 and leaves 9 deleted.
    for (const MemberColumn column : {MemberUserId, MemberResourceId})
        for (QTreeWidgetItem* row : Members(column)) {
            MarkBookingDeleted(column, row->text(column).toInt());
            delete row;
        }
    const QList<const TZVSelectItem*> chosen = picker.GetSelectedUsers();
    // Each row goes in at the top, so the last must be added first: resources before users, and
    // both backwards. From user A, resource R, user B the inserts are R, B, A and the list reads
    // A, B, R, with the patients below.
    for (const bool resources : {true, false})
        for (auto entry = chosen.rbegin(); entry != chosen.rend(); ++entry) {
            const bool isResource = (*entry)->Kind == TframeSelectUsers::kCustomKind;
            if (isResource != resources)
                continue;
            const MemberColumn column = isResource ? MemberResourceId : MemberUserId;
            AddMember(column, (*entry)->ID, (*entry)->Name, true);
        }
    RefreshCollisions();
    MarkModified();
}

void TfrmGroupsAppEdit::RemoveParticipant()
{
    QTreeWidgetItem* row = m_cxMembers->currentItem();
    if (!row)
        return;
    // The booking has to be flagged while the row still holds the id. A patient just loses the
    // row, because Save rebuilds m_patients from the rows, and a new plan has its bookings written
    // only by Save.
    if (ViewState() == TViewState::vsEdit)
        for (const MemberColumn column : {MemberUserId, MemberResourceId})
            if (!row->text(column).isEmpty())
                MarkBookingDeleted(column, row->text(column).toInt());
    delete row;
    UpdateButtons();
    RefreshCollisions();
    MarkModified();
}

// Lists a group and merges its members into the participants. A group picked again isn't listed
// twice, but members still missing are added. Save appends the link for a listed group that lacks
// one.
void TfrmGroupsAppEdit::AddGroup()
{
    TAddGroup picker(Module().Session(), m_groupId, this);
    if (picker.exec() == QDialog::Accepted)
        if (const std::optional<TPickedGroup> group = picker.ChosenGroup()) {
            bool listed = false;
            for (int i = 0; i < m_lbGroups->count(); ++i)
                listed = listed || m_lbGroups->item(i)->data(Qt::UserRole).toInt() == group->groupId;
            if (!listed) {
                auto* item = new QListWidgetItem(group->name, m_lbGroups);
                item->setData(Qt::UserRole, group->groupId);
            }
            for (const auto& [userId, name] : group->users)
                if (!FindMember(MemberUserId, userId))
                    AddMember(MemberUserId, userId, name, true);
            for (const int patientId : group->patients)
                if (!FindMember(MemberPatientId, patientId)) {
                    const TZVPatient patient = SessionFrameData().GetPatient(patientId);
                    AddMember(MemberPatientId, patientId, PatientRowName(patient), false);
                }
            RefreshCollisions();
            MarkModified();
        }
    if (m_lbGroups->count() > 0)
        m_lbGroups->setCurrentRow(m_lbGroups->count() - 1);
    UpdateButtons();
}

// Takes the group off the list and, when editing, deletes its link. Participants who came in with
// the group stay and have to be removed one by one.
void TfrmGroupsAppEdit::RemoveGroup()
{
    const int row = m_lbGroups->currentRow();
    if (row < 0)
        return;
    const int groupId = m_lbGroups->item(row)->data(Qt::UserRole).toInt();
    if (ViewState() == TViewState::vsEdit && m_links->Locate(kGrGroupId, groupId))
        m_links->Delete();
    delete m_lbGroups->takeItem(row);
    if (m_lbGroups->count() > 0)
        m_lbGroups->setCurrentRow(std::max(row - 1, 0));
    UpdateButtons();
    MarkModified();
}

// Adds an occasion on the day with the time, duration and texts now in the fields. A day already
// listed is refused with false, whatever its time, so a series that contains the focused date
// doesn't double it.
bool TfrmGroupsAppEdit::AddOccasion(const QDate& day)
{
    const QString text = ShortDate(day);
    for (int i = 0; i < m_cxRepeats->topLevelItemCount(); ++i)
        if (m_cxRepeats->topLevelItem(i)->text(OccasionDate) == text)
            return false;
    TGrAppRec occasion;
    occasion.SetDate(day);
    occasion.SetStartTime(TimeOfDay(m_tpStartTime->Time()));
    occasion.Duration = m_spDuration->value();
    occasion.Description = m_edtAppDescr->text();
    occasion.Todo = m_memAppMemo->toPlainText();
    AddOccasionRow(occasion);
    return true;
}

void TfrmGroupsAppEdit::Repeat()
{
    TAppRepeats repeats(this);
    repeats.SetStartDate(m_dpStartDate->GetDate());
    if (repeats.exec() != QDialog::Accepted || repeats.Dates().isEmpty())
        return;
    QTreeWidgetItem* focused = m_cxRepeats->currentItem();
    // The focused row must show the date in the fields before AddOccasion compares the new days
    // with the rows.
    StoreFields();
    {
        TZVFrameBusyScope busy(*this);
        for (const QDate& day : repeats.Days())
            AddOccasion(day);
    }
    RefreshCollisions();
    MarkModified();
    UpdateButtons();
    // setCurrentItem fires no signal if the row is still the current one, so ShowOccasion is
    // called directly as well.
    m_cxRepeats->setCurrentItem(focused);
    ShowOccasion(focused);
}

// Keeps the last occasion, since the fields need one to edit. When the removed row was current and
// another takes its place, ShowOccasion fills the fields from that one, and the busy block holds
// back the query until the list is settled.
void TfrmGroupsAppEdit::RemoveOccasion()
{
    QTreeWidgetItem* row = m_cxRepeats->currentItem();
    if (!row || m_cxRepeats->topLevelItemCount() <= 1)
        return;
    {
        TZVFrameBusyScope busy(*this);
        DropOccasion(row);
    }
    if (!m_cxRepeats->currentItem())
        m_cxRepeats->setCurrentItem(m_cxRepeats->topLevelItem(0));
    RefreshCollisions();
    MarkModified();
    UpdateButtons();
}

// The occasion is forgotten once its row is out of the list, so the row made current then is the one shown.
void TfrmGroupsAppEdit::DropOccasion(QTreeWidgetItem* row)
{
    QTreeWidgetItem* taken = m_cxRepeats->takeTopLevelItem(m_cxRepeats->indexOfTopLevelItem(row));
    m_occasions.erase(taken);
    delete taken;
}

// Returns false if no user or resource would take part. A new plan is stored with one
// SaveAppointment call per occasion; an edited appointment has its loaded rows changed and sent
// once.
bool TfrmGroupsAppEdit::Save()
{
    TZVToolFrame::Save();
    StoreFields();
    const FacadeSession session = Module().Session();
    const bool isNew = ViewState() == TViewState::vsNew;
    const auto appendLink = [this](int groupId, bool withAppointment) {
        m_links->Append();
        m_links->FieldByName(kGrGroupId).SetAsInteger(groupId);
        if (withAppointment)
            m_links->FieldByName(kGrAppointmentId).SetAsInteger(m_appointmentId);
        m_links->Post();
    };
    if (isNew) {
        // A save that failed part way left these rows behind.
        DeleteAllRecords(*m_links);
        DeleteAllRecords(*m_bookings);
        appendLink(m_groupId, false);
    }
    for (int i = 0; i < m_lbGroups->count(); ++i) {
        const int groupId = m_lbGroups->item(i)->data(Qt::UserRole).toInt();
        // For a new plan the links were just emptied, so each listed group gets one. When editing,
        // groups whose link was loaded are left alone and newly added ones are appended with the
        // appointment's id.
        if (isNew || !m_links->Locate(kGrGroupId, groupId))
            appendLink(groupId, !isNew);
    }
    // Patients get no deleted flag here: the whole set is written anew from the rows, so a removed
    // patient is simply missing from it.
    DeleteAllRecords(*m_patients);
    for (const QTreeWidgetItem* row : Members(MemberPatientId)) {
        m_patients->Append();
        m_patients->FieldByName(kPatientId).SetAsInteger(row->text(MemberPatientId).toInt());
        m_patients->Post();
    }
    // No increment here, because a stored new occasion is dropped from the list: with three
    // occasions o stays 0 and the rows move up until none is left. When editing, o is raised
    // instead.
    for (int o = 0; o < m_cxRepeats->topLevelItemCount();) {
        QTreeWidgetItem* item = m_cxRepeats->topLevelItem(o);
        const TGrAppRec& occasion = m_occasions.at(item);
        for (int i = 0; i < m_cxMembers->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = m_cxMembers->topLevelItem(i);
            const MemberColumn column = !row->text(MemberUserId).isEmpty()       ? MemberUserId
                                        : !row->text(MemberResourceId).isEmpty() ? MemberResourceId
                                                                                 : MemberPatientId;
            if (column == MemberPatientId)
                continue;
            const int id = row->text(column).toInt();
            // A new occasion starts with empty bookings, so there each user or resource gets an
            // appended row. Otherwise LocateBooking has put the cursor on the row to change in
            // place.
            if (!isNew && LocateBooking(column, id)) {
                m_bookings->Edit();
                // A listed participant takes part, also one removed and brought back.
                m_bookings->FieldByName(kDeleted).SetAsBoolean(false);
            } else {
                m_bookings->Append();
                m_bookings->FieldByName(FieldFor(column)).SetAsInteger(id);
                m_bookings->FieldByName(kUnitId).SetAsInteger(session.unitId);
                if (!isNew)
                    m_bookings->FieldByName(kGrAppointmentId).SetAsInteger(m_appointmentId);
            }
            m_bookings->FieldByName(kDescription).SetAsString(occasion.Description);
            m_bookings->FieldByName(kTodo).SetAsString(occasion.Todo);
            // In a new plan a user's start lies one millisecond after the full minute, say
            // 10:00:00.001, and a resource's at 10:00:00.000. The stop is counted from the
            // unshifted start. SetStartTime cuts the millisecond on loading, so an edit writes
            // 10:00:00.000.
            m_bookings->FieldByName(kAppStart).SetAsDateTime(isNew && column == MemberUserId ? occasion.Start().addMSecs(1)
                                                                                             : occasion.Start());
            m_bookings->FieldByName(kAppStop).SetAsDateTime(occasion.Stop());
            m_bookings->Post();
        }
        // Looks at bookings, not at listed rows: patients have none, and flagged ones remain in
        // the dataset. A plan of patients alone, or an appointment whose users and resources were
        // all removed, is refused before the facade call.
        bool anyBooked = false;
        for (m_bookings->First(); !m_bookings->Eof(); m_bookings->Next())
            anyBooked = anyBooked || !m_bookings->FieldByName(kDeleted).AsBoolean();
        if (!anyBooked) {
            ShowMessageDlg(tr("At least one User/Res. must participate !"), MsgDlgType::mtError, mbOK);
            if (isNew)
                DeleteAllRecords(*m_links);
            return false;
        }
        FacadeProxy::Call(session, SaveAppointment, *m_links, *m_bookings, *m_patients, m_groupId);
        // These rows belong to the occasion just stored; left in place, they would be sent again
        // with the next one of a new plan. Links and patients are the same for all occasions and
        // stay.
        DeleteAllRecords(*m_bookings);
        // A stored occasion leaves the list: a retry after a later failure stores only the rest.
        if (isNew)
            DropOccasion(item);
        else
            ++o;
    }
    if (isNew)
        PostDataRowAdded();
    else
        PostDataRowChanged(0);
    PostModuleNotifyAll(-1);
    // Comes last, so an exception earlier in the method doesn't clear the modified state.
    ClearModified();
    return true;
}

void TfrmGroupsAppEdit::UpdateButtons()
{
    m_btnSave->setEnabled(IsModified());
    m_btnRemove->setEnabled(m_cxMembers->topLevelItemCount() > 0);
    m_btnRemoveGroup->setEnabled(m_lbGroups->count() > 0);
    // Needs more than one row, in line with the check in RemoveOccasion that keeps the last
    // occasion.
    m_btnRemoveRep->setEnabled(m_cxRepeats->topLevelItemCount() > 1);
}

} // namespace qor
