/*
 * Drives the group appointment editor through its child controls, looked up by object name, and
 * checks both what it displays and which rows its save leaves in the database. The fixture
 * supplies a group with one patient and one user, and a manual clock that decides where a new plan
 * starts. Dialogs opened by the editor are scripted: the handler or answer is set up first, and
 * the click that opens the dialog comes after it. The tests run against each backend listed at the
 * end.
 */
#include "ChildControls.h"
#include "CodeNumberHandler.h"
#include "GroupsClientTest.h"
#include "Groups_AppEdit.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "PatientFinder.h"
#include "ScriptedDialogs.h"
#include "ServerTestDatabase.h"
#include "SqlQuery.h"
#include "USelectUsers.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVShadowPanel.h"
#include "UframeSelectUsers.h"
#include "frmAddGroup.h"
#include "frmAppRepeats.h"
#include "uZVTimePicker.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;
using AppointmentEdit = TfrmGroupsAppEdit;

using test::At;
using test::kDay;

// The member row's text of the world's first patient.
QString MartaRow()
{
    // The birth date goes in with the number because FormatCodeNumber takes both; the name is
    // decoded from UTF-8 for its Swedish letters.
    return FormatCodeNumber(QStringLiteral("196001010001"), QStringLiteral("P"), QDate(1960, 1, 1).startOfDay()) +
           QString::fromUtf8(", Öberg, Märta");
}

class GroupsAppEditTest : public test::GroupsClientTest {
protected:
    void SetUp() override
    {
        GroupsClientTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // group would be added to a world that was not set up.
        if (IsSkipped())
            return;
        m_party.SetDataDate(kDay.startOfDay());
        m_group = AddGroup(QStringLiteral("Back school"), {m_patients[0]}, {m_annaUserId});
    }

    std::unique_ptr<AppointmentEdit> OpenNew()
    {
        // A new plan is opened with the ID of its group, whereas OpenStored passes the ID of an
        // appointment under the same parameter.
        return OpenCommand<AppointmentEdit>(TModuleCommand::mcNew, TViewState::vsNew, m_group, kAppointsParam);
    }
    std::unique_ptr<AppointmentEdit> OpenStored(int appointmentId)
    {
        return OpenCommand<AppointmentEdit>(TModuleCommand::mcEdit, TViewState::vsEdit, appointmentId, kAppointsParam);
    }

    template <typename Control>
    static Control& Find(AppointmentEdit& edit, const char* name)
    {
        return *test::Control<Control>(edit, name);
    }
    static QStringList Column(QTreeWidget& list, int column)
    {
        QStringList texts;
        // Reads the top-level rows only, so for a tree of groups the result leaves out the members
        // below them.
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            texts << list.topLevelItem(i)->text(column);
        return texts;
    }
    static QList<int> Pictures(AppointmentEdit& edit, const char* list)
    {
        QList<int> pictures;
        QTreeWidget& rows = Find<QTreeWidget>(edit, list);
        for (int i = 0; i < rows.topLevelItemCount(); ++i)
            pictures << edit.PictureOf(*rows.topLevelItem(i));
        return pictures;
    }
    static void SetStart(AppointmentEdit& edit, const QTime& time)
    {
        // The picker takes its time as a fraction of a day, hence the division by the 86,400,000
        // milliseconds of a day: 10:30 is 37,800,000 ms and becomes 0.4375.
        Find<TZVTimePicker>(edit, "tpStartTime").SetTime(time.msecsSinceStartOfDay() / 86400000.0);
    }
    int Count(const char* sql) { return SqlQuery(Db(), QString::fromLatin1(sql)).ExecScalar().toInt(); }
    void Exec(const char* sql) { SqlQuery(Db(), QString::fromLatin1(sql)).Exec(); }

    // The database refuses every appointment after the first until the refusal is lifted.
    void RefuseASecondAppointment(bool refuse)
    {
        const bool sqlite = GetParam() == test::TestBackend::SQLite;
        // PostgreSQL names the table when a trigger is dropped, SQLite does not. The PostgreSQL
        // function stays behind, so the refusal can be set up only once in a database.
        if (!refuse) {
            Exec(sqlite ? "DROP TRIGGER refuse_second" : "DROP TRIGGER refuse_second ON gr_appointments");
            return;
        }
        if (sqlite) {
            // The count is taken before the row goes in: the first insert sees 0 and passes, the
            // next sees 1 and is aborted.
            Exec("CREATE TRIGGER refuse_second BEFORE INSERT ON gr_appointments "
                 "WHEN (SELECT COUNT(*) FROM gr_appointments) >= 1 BEGIN SELECT RAISE(ABORT, 'refused'); END");
            return;
        }
        Exec("CREATE FUNCTION refuse_second() RETURNS trigger AS $$ BEGIN "
             "IF (SELECT COUNT(*) FROM gr_appointments) >= 1 THEN RAISE EXCEPTION 'refused'; END IF; "
             "RETURN NEW; END $$ LANGUAGE plpgsql");
        Exec("CREATE TRIGGER refuse_second BEFORE INSERT ON gr_appointments "
             "FOR EACH ROW EXECUTE FUNCTION refuse_second()");
    }

    // At 10:27 the next full ten minutes is 10:30, the start that the tests of a new plan build
    // on.
    test::ManualClock m_clock{At(10, 27)};
    int m_group = 0;
};

TEST_P(GroupsAppEditTest, ANewPlanStartsAtTheNextFullTenMinutesWithTheGroupsMembers)
{
    const std::unique_ptr<AppointmentEdit> edit = OpenNew();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Caption(), QStringLiteral("New group appointment"));
    QTreeWidget& repeats = Find<QTreeWidget>(*edit, "cxRepeats");
    ASSERT_EQ(repeats.topLevelItemCount(), 1);
    EXPECT_EQ(repeats.topLevelItem(0)->text(1), DateToShortStr(false, kDay.startOfDay()));
    EXPECT_EQ(repeats.topLevelItem(0)->text(2), Find<TZVTimePicker>(*edit, "tpStartTime").text());
    // An exact comparison is sound here, because 10.5 / 24 is 0.4375, which a double holds without
    // rounding.
    EXPECT_EQ(Find<TZVTimePicker>(*edit, "tpStartTime").Time(), 10.5 / 24);
    EXPECT_EQ(Find<QSpinBox>(*edit, "spDuration").value(), 60);
    QTreeWidget& members = Find<QTreeWidget>(*edit, "cxMembers");
    // Users are listed before patients; other tests rely on this when they take row 0 for Anna.
    EXPECT_EQ(Column(members, AppointmentEdit::MemberName), (QStringList{QStringLiteral("Anna Berg"), MartaRow()}));
    EXPECT_EQ(Pictures(*edit, "cxMembers"), (QList<int>{AppointmentEdit::kUserPicture, AppointmentEdit::kPatientPicture}));
    EXPECT_FALSE(Find<QToolButton>(*edit, "btnSave").isEnabled());
    EXPECT_FALSE(Find<QPushButton>(*edit, "BtnRemoveRep").isEnabled()) << "one occasion stays";
}

TEST_P(GroupsAppEditTest, RepeatsAddTheDatesNotPlannedYetAndEachOccasionIsSavedOnItsOwn)
{
    const std::unique_ptr<AppointmentEdit> edit = OpenNew();
    test::OnNextModal<TAppRepeats>([](TAppRepeats& repeats) {
        // Two repeats make three dates with the start date. The plan already holds the start date,
        // so the editor gains two rows and not three.
        repeats.findChild<QSpinBox*>(QStringLiteral("spRepeats"))->setValue(2);
        repeats.AddDates();
        EXPECT_EQ(repeats.Dates().size(), 3);
        repeats.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Find<QToolButton>(*edit, "btnRepeat").click();
    QTreeWidget& repeats = Find<QTreeWidget>(*edit, "cxRepeats");
    EXPECT_EQ(repeats.topLevelItemCount(), 3) << "three dates, one of them planned already";
    EXPECT_TRUE(Find<QPushButton>(*edit, "BtnRemoveRep").isEnabled());
    // Removing the last row leaves the first day and the day after it, the two dates looked for in
    // the database below.
    repeats.setCurrentItem(repeats.topLevelItem(2));
    Find<QPushButton>(*edit, "BtnRemoveRep").click();
    ASSERT_EQ(repeats.topLevelItemCount(), 2);

    test::OnNextModal<TfrmSelectUsers>([this](TfrmSelectUsers& picker) {
        picker.AddSelectedUsers({{QStringLiteral("Bo Ek"), m_boUserId}});
        TZVSelectItem& gym = picker.AddSelectedItem(QStringLiteral("Gym"), m_resource);
        // The kind is what marks the picked item as a resource and not a user; the picture of the
        // Gym row depends on it.
        gym.Kind = TframeSelectUsers::kCustomKind;
        picker.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Find<QPushButton>(*edit, "btnUsers").click();
    QTreeWidget& members = Find<QTreeWidget>(*edit, "cxMembers");
    EXPECT_EQ(Column(members, AppointmentEdit::MemberName),
              (QStringList{QStringLiteral("Anna Berg"), QStringLiteral("Bo Ek"), QStringLiteral("Gym"), MartaRow()}));
    EXPECT_EQ(Pictures(*edit, "cxMembers"), (QList<int>{AppointmentEdit::kUserPicture, AppointmentEdit::kUserPicture,
                                                        AppointmentEdit::kResourcePicture, AppointmentEdit::kPatientPicture}));
    ASSERT_TRUE(Find<QToolButton>(*edit, "btnSave").isEnabled());

    Find<QToolButton>(*edit, "btnSave").click();
    EXPECT_EQ(m_closed, 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gr_appointments"), 2);
    // Anna, Bo and the gym are booked on each of two occasions, 3 * 2 = 6 items. The patient gets
    // no item and is counted in the patient table, once for each occasion.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_items"), 6);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gr_appointment_patients"), 2);
    // Pairs each user's booking with the resource booking of the same appointment, so the
    // difference compares starts within one occasion. Two users on two occasions give the four
    // rows counted below.
    SqlQuery starts(Db(), QStringLiteral("SELECT u.app_start - r.app_start FROM tm_items u JOIN tm_items r "
                                         "ON r.gr_appointment_id = u.gr_appointment_id AND r.tm_resource_id IS NOT NULL "
                                         "WHERE u.user_id IS NOT NULL"));
    starts.Exec();
    int users = 0;
    while (starts.Next()) {
        EXPECT_EQ(starts.Value(0).toLongLong(), 1) << "users start a millisecond after the resource";
        ++users;
    }
    EXPECT_EQ(users, 4);
    FacadeDataSet appointments = FacadeProxy::Call(Anna(), GetGroupAppointments, m_group);
    ASSERT_EQ(appointments->RecordCount(), 2);
    appointments->First();
    // The start reported for the appointment is that of the users, one millisecond after the
    // planned 10:30.
    EXPECT_EQ(appointments->FieldByName(kAppStart).AsDateTime(), At(10, 30).addMSecs(1));
    appointments->Next();
    EXPECT_EQ(appointments->FieldByName(kAppStart).AsDateTime().date(), kDay.addDays(1));
}

TEST_P(GroupsAppEditTest, ASaveRetriedAfterAFailurePartWayStoresEachOccasionAndLinkOnce)
{
    const std::unique_ptr<AppointmentEdit> edit = OpenNew();
    test::OnNextModal<TAppRepeats>([](TAppRepeats& repeats) {
        repeats.findChild<QSpinBox*>(QStringLiteral("spRepeats"))->setValue(1);
        repeats.AddDates();
        repeats.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Find<QToolButton>(*edit, "btnRepeat").click();
    QTreeWidget& repeats = Find<QTreeWidget>(*edit, "cxRepeats");
    ASSERT_EQ(repeats.topLevelItemCount(), 2);
    const QString secondDay = repeats.topLevelItem(1)->text(1);

    RefuseASecondAppointment(true);
    // The first occasion is stored before the second is refused, and the failure does not roll it
    // back. The editor has to drop it from the plan, or a retry would store it again.
    EXPECT_ANY_THROW(edit->Save());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gr_appointments"), 1);
    ASSERT_EQ(repeats.topLevelItemCount(), 1) << "the stored occasion left the list";
    EXPECT_EQ(repeats.topLevelItem(0)->text(1), secondDay);
    EXPECT_EQ(Find<TZVDropDownMonthCalendar>(*edit, "dpStartDate").GetDate(), kDay.addDays(1))
        << "the occasion left is the one shown";

    RefuseASecondAppointment(false);
    ASSERT_TRUE(edit->Save());
    // The retry sends only the occasion that was left. With one user, one patient and one group on
    // each occasion, all four tables end at 2; a repeated first occasion would show up as 3.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gr_appointments"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gr_appointment_groups"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_items"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gr_appointment_patients"), 2);
}

TEST_P(GroupsAppEditTest, CollisionsAreMarkedOnTheOccasionAndTheParticipantsBookedThen)
{
    const int other = AddGroup(QStringLiteral("Aqua"));
    // Anna is booked from 9:00 to 10:00 through another group, so the collisions below come from
    // her bookings and not from those of the edited group.
    AddAppointment(other, At(9), 60, {m_annaUserId});
    const std::unique_ptr<AppointmentEdit> edit = OpenNew();
    EXPECT_EQ(Pictures(*edit, "cxRepeats"), QList<int>{-1}) << "10:30 is free";
    SetStart(*edit, QTime(10, 0));
    EXPECT_EQ(Pictures(*edit, "cxRepeats"), QList<int>{AppointmentEdit::kCollisionPicture}) << "the booking ends at 10:00";
    // The mark replaces the picture of the user who is booked, while the patient's row keeps its
    // own.
    EXPECT_EQ(Pictures(*edit, "cxMembers"), (QList<int>{AppointmentEdit::kCollisionPicture, AppointmentEdit::kPatientPicture}));
    SetStart(*edit, QTime(8, 0));
    // From 8:00, 240 minutes last until 12:00 and enclose the whole booking, so neither end of the
    // occasion falls inside it.
    Find<QSpinBox>(*edit, "spDuration").setValue(240);
    EXPECT_EQ(Pictures(*edit, "cxRepeats"), QList<int>{AppointmentEdit::kCollisionPicture}) << "the booking lies inside";
    // Five minutes after the booking ends nothing is shared any more, and both lists must return
    // to their ordinary pictures.
    SetStart(*edit, QTime(10, 5));
    Find<QSpinBox>(*edit, "spDuration").setValue(30);
    EXPECT_EQ(Pictures(*edit, "cxRepeats"), QList<int>{-1});
    EXPECT_EQ(Pictures(*edit, "cxMembers"), (QList<int>{AppointmentEdit::kUserPicture, AppointmentEdit::kPatientPicture}));
}

TEST_P(GroupsAppEditTest, AnEditWithoutParticipantsLeftIsRefusedAndStaysOpen)
{
    const int appointment = AddAppointment(m_group, At(9), 60, {m_annaUserId}, {}, {m_patients[0]});
    const std::unique_ptr<AppointmentEdit> edit = OpenStored(appointment);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Caption(), QStringLiteral("Edit group appointment"));
    // Asks whether the list would be visible if the editor were shown, since this test never shows
    // it.
    EXPECT_FALSE(Find<QTreeWidget>(*edit, "cxRepeats").isVisibleTo(edit.get()));
    QTreeWidget& members = Find<QTreeWidget>(*edit, "cxMembers");
    // Row 0 is Anna, the only user; removing her leaves just the patient, who does not count as a
    // participant here.
    members.setCurrentItem(members.topLevelItem(0));
    Find<QPushButton>(*edit, "btnRemove").click();
    // The answer has to be queued before the click, because the message appears while the save is
    // still running.
    m_dialogs.AnswerMessage(mrOk);
    Find<QToolButton>(*edit, "btnSave").click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("At least one User/Res. must participate !"));
    EXPECT_EQ(m_closed, 0);
    EXPECT_TRUE(edit->IsModified());
    // The booking is still there undeleted, so the removal made in the editor did not reach the
    // database.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_items WHERE deleted = FALSE"), 1) << "nothing was sent";
}

TEST_P(GroupsAppEditTest, AnEditMovesTheAppointmentAndDropsOnlyTheRemovedGroupsLink)
{
    const int other = AddGroup(QStringLiteral("Aqua"), {m_patients[2]});
    const int appointment = AddAppointment(m_group, At(9), 60, {m_annaUserId}, {}, {m_patients[0], m_patients[2]}, {other});
    const std::unique_ptr<AppointmentEdit> edit = OpenStored(appointment);
    QListWidget& groups = Find<QListWidget>(*edit, "lbGroups");
    // The appointment is linked to two groups but the list holds one row, the added group; the
    // group it was made for is not listed.
    ASSERT_EQ(groups.count(), 1);
    groups.setCurrentRow(0);
    Find<QPushButton>(*edit, "btnRemoveGroup").click();
    SetStart(*edit, QTime(14, 0));
    Find<QToolButton>(*edit, "btnSave").click();
    EXPECT_EQ(m_closed, 1);
    auto [links, bookings, patients] = FacadeProxy::Call(Anna(), GetAppointment, appointment);
    // Only the link goes: the patient who belongs to the removed group still takes part in the
    // appointment.
    EXPECT_EQ(test::ColumnIds(*links, kGrGroupId), QList<int>{m_group});
    EXPECT_EQ(patients->RecordCount(), 2) << "the removed group's members stay";
    bookings->First();
    EXPECT_EQ(bookings->FieldByName(kAppStart).AsDateTime(), At(14));
    // Only the start was changed, and the stop follows it by the stored 60 minutes.
    EXPECT_EQ(bookings->FieldByName(kAppStop).AsDateTime(), At(15));
}

TEST_P(GroupsAppEditTest, AUserRemovedAndBroughtBackByAGroupStaysBooked)
{
    // Anna belongs to this group too, so adding it puts her back after she was removed by hand.
    const int other = AddGroup(QStringLiteral("Aqua"), {}, {m_annaUserId});
    const int appointment = AddAppointment(m_group, At(9), 60, {m_annaUserId}, {}, {m_patients[0]});
    const std::unique_ptr<AppointmentEdit> edit = OpenStored(appointment);
    QTreeWidget& members = Find<QTreeWidget>(*edit, "cxMembers");
    members.setCurrentItem(members.topLevelItem(0));
    Find<QPushButton>(*edit, "btnRemove").click();
    ASSERT_EQ(Column(members, AppointmentEdit::MemberName), QStringList{MartaRow()});
    test::OnNextModal<TAddGroup>([other](TAddGroup& picker) {
        picker.LoadGroups();
        QTreeWidget& groups = *picker.Groups();
        for (int i = 0; i < groups.topLevelItemCount(); ++i)
            if (groups.topLevelItem(i)->text(0) == QStringLiteral("Aqua"))
                groups.setCurrentItem(groups.topLevelItem(i));
        // With no group chosen, the default value makes the comparison fail instead of an empty
        // optional being read.
        ASSERT_EQ(picker.ChosenGroup().value_or(TPickedGroup{}).groupId, other);
        picker.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Find<QPushButton>(*edit, "btnAddGroup").click();
    ASSERT_EQ(Column(members, AppointmentEdit::MemberName), (QStringList{QStringLiteral("Anna Berg"), MartaRow()}));

    Find<QToolButton>(*edit, "btnSave").click();
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "Anna takes part";
    EXPECT_EQ(m_closed, 1);
    // One undeleted item means that her removal was cancelled by her return, and that she was not
    // booked a second time.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tm_items WHERE deleted = FALSE"), 1);
}

TEST_P(GroupsAppEditTest, EachOccasionKeepsTheTextsTypedForIt)
{
    const std::unique_ptr<AppointmentEdit> edit = OpenNew();
    ASSERT_TRUE(edit->AddOccasion(kDay.addDays(7)));
    QTreeWidget& occasions = Find<QTreeWidget>(*edit, "cxRepeats");
    QLineEdit& description = Find<QLineEdit>(*edit, "edtAppDescr");
    QPlainTextEdit& comment = Find<QPlainTextEdit>(*edit, "memAppMemo");
    const QString typed[2][2] = {{"Warm-up", "Bring shoes"}, {"Pool", "Bring a towel"}};
    // Both occasions are filled before either is read back. Selecting a row must therefore keep
    // the texts of the row being left, or the first would show "Pool" in place of "Warm-up".
    for (int o = 0; o < 2; ++o) {
        occasions.setCurrentItem(occasions.topLevelItem(o));
        description.setText(typed[o][0]);
        comment.setPlainText(typed[o][1]);
    }
    for (const int o : {0, 1}) {
        SCOPED_TRACE(o);
        occasions.setCurrentItem(occasions.topLevelItem(o));
        EXPECT_EQ(description.text(), typed[o][0]);
        EXPECT_EQ(comment.toPlainText(), typed[o][1]);
    }

    Find<QToolButton>(*edit, "btnSave").click();
    ASSERT_EQ(m_closed, 1);
    // Ordering by start matches the rows to the typed texts: the first day comes first, the one a
    // week later second. Anna is the only one booked, so there is one row for each occasion.
    SqlQuery stored(Db(), QStringLiteral("SELECT description, todo FROM tm_items ORDER BY app_start"));
    stored.Exec();
    for (const int o : {0, 1}) {
        SCOPED_TRACE(o);
        ASSERT_TRUE(stored.Next());
        EXPECT_EQ(stored.Value(0).toString(), typed[o][0]);
        EXPECT_EQ(stored.Value(1).toString(), typed[o][1]);
    }
}

TEST_P(GroupsAppEditTest, TheGroupPickerSearchesNamesIntoTheMembersOfClosedGroups)
{
    AddGroup(QStringLiteral("Aqua"), {m_patients[2]}, {m_boUserId});
    TAddGroup picker(Anna(), -1);
    picker.LoadGroups();
    QTreeWidget& tree = *picker.Groups();
    ASSERT_EQ(Column(tree, 0), QStringList({"Aqua", "Back school"}));
    // Sends the keys one at a time, as a user would, and returns the name of the row reached,
    // whether group or member.
    const auto typed = [&tree](const char* text) {
        QTest::keyClicks(&tree, QString::fromLatin1(text));
        return tree.currentItem() ? tree.currentItem()->text(0) : QString();
    };

    EXPECT_EQ(typed("ba"), QStringLiteral("Back school")) << "past Aqua's member Bo Ek, whom the b reached";
    // The match is the group's own row, so nothing has to be opened to show it.
    EXPECT_FALSE(tree.topLevelItem(1)->isExpanded());
    // The search reads the time from the manual clock. Without the step forward, the next letters
    // would be added to "ba" and find nothing.
    m_clock.Set(m_clock.Now().addSecs(5));
    // Capitals find "Anna Berg" as well, so case does not matter, and her closed group is opened
    // to show her.
    EXPECT_EQ(typed("ANN"), QStringLiteral("Anna Berg")) << "a pause starts a new search";
    EXPECT_TRUE(tree.topLevelItem(1)->isExpanded());
    m_clock.Set(m_clock.Now().addSecs(5));
    EXPECT_EQ(typed("bo"), QStringLiteral("Bo Ek"));
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
    // The current row is a member, Bo Ek, yet the choice is the group he is listed under.
    const std::optional<TPickedGroup> picked = picker.ChosenGroup();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->name, QStringLiteral("Aqua"));
    m_clock.Set(m_clock.Now().addSecs(5));
    EXPECT_EQ(typed("x"), QStringLiteral("Bo Ek")) << "no match keeps the row";
}

TEST_P(GroupsAppEditTest, TheDatesShowWholeAtACasebooksWidth)
{
    const std::unique_ptr<AppointmentEdit> edit = OpenNew();
    edit->resize(630, 560);
    edit->show();
    auto& date = Find<TZVDropDownMonthCalendar>(*edit, "dpStartDate");
    for (const QDate day : {QDate(2026, 12, 25), QDate(2026, 9, 28)}) {
        date.SetDate(day);
        QCoreApplication::processEvents();
        // With the cursor at the end, its position tells whether the text fits: a field that is
        // too narrow scrolls, and the cursor then lies left of the text's full width.
        date.end(false);
        EXPECT_GE(date.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(),
                  date.fontMetrics().horizontalAdvance(date.text()))
            << date.text().toStdString() << " is cut at " << date.width() << " pixels";
    }
    EXPECT_FALSE(edit->WorkSpace()->horizontalScrollBar()->isVisible()) << "the form still fits the frame";
    edit->AddOccasion(kDay.addDays(7));
    QCoreApplication::processEvents();
    const QTreeWidget& occasions = Find<QTreeWidget>(*edit, "cxRepeats");
    EXPECT_FALSE(occasions.horizontalScrollBar()->isVisible()) << "the occasions need no scrolling";
    EXPECT_GE(occasions.header()->sectionSize(1), occasions.fontMetrics().horizontalAdvance(occasions.topLevelItem(0)->text(1)));
}

TEST_P(GroupsAppEditTest, TheParticipantPickerDrawsOnEveryUnitNotOnlyTheUsersOwn)
{
    const std::unique_ptr<AppointmentEdit> edit = OpenNew();
    // Stays empty if the handler never runs, which separates a picker that was not shown from one
    // whose flag is false.
    std::optional<bool> ownUnitsOnly;
    test::OnNextModal<TfrmSelectUsers>([&ownUnitsOnly](TfrmSelectUsers& picker) {
        ownUnitsOnly = picker.findChild<TframeSelectUsers*>()->UserUnitsOnly;
        picker.reject();
    });
    Find<QPushButton>(*edit, "btnUsers").click();
    ASSERT_TRUE(ownUnitsOnly.has_value()) << "the picker was shown";
    EXPECT_FALSE(*ownUnitsOnly);
}

TEST_P(GroupsAppEditTest, TheEditorAsTheUserSeesIt)
{
    const int other = AddGroup(QStringLiteral("Aqua"));
    // The booking starts at 10:30, the same time as the new plan, so the picture includes a
    // collision.
    AddAppointment(other, At(10, 30), 30, {m_annaUserId});
    const std::unique_ptr<AppointmentEdit> edit = OpenNew();
    edit->resize(900, 560);
    Find<QLineEdit>(*edit, "edtAppDescr").setText(QStringLiteral("Back school: lifting"));
    edit->AddOccasion(kDay.addDays(7));
    test::OnNextModal<TfrmSelectUsers>([this](TfrmSelectUsers& picker) {
        TZVSelectItem& gym = picker.AddSelectedItem(QStringLiteral("Gym"), m_resource);
        gym.Kind = TframeSelectUsers::kCustomKind;
        picker.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    Find<QPushButton>(*edit, "btnUsers").click();
    edit->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Pictures(*edit, "cxMembers").first(), AppointmentEdit::kCollisionPicture);
    // The image is written to the working directory for someone to look at; the test checks that
    // it could be saved, not what it shows.
    ASSERT_TRUE(edit->grab().toImage().save(QDir::current().filePath(QStringLiteral("group-appointment-editor.png"))));
}

INSTANTIATE_TEST_SUITE_P(Backends, GroupsAppEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
