/*
 * Checks the tree of groups in the overview: which rows stand where, how they unfold, and what the
 * selection enables, previews, opens and deletes. Each test writes its groups and appointments to
 * the database first and then opens an overview; data added later is checked through another
 * overview or a refresh. Rows are found by their visible text and then identified by the columns
 * that hold their kind and ids. The preview follows the selection only after a delay, which the
 * tests step through with manual timers instead of waiting. The container kind must be set before
 * opening, because it decides between a user's list and a patient's.
 */
#include "GroupsClientTest.h"
#include "Groups_OverView.h"
#include "MacroCommand.h"
#include "ManualTimers.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "PreviewRecording.h"
#include "RegItem.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "TreeListSpans.h"
#include "ZVCustomSettings.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QDir>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;
using Overview = TfrmGroupsOverView;

// Bound to the current date, so the appointments fall on the day of the run, whenever that is.
QDateTime TodayAt(int hour, int minute = 0)
{
    return QDateTime(QDate::currentDate(), QTime(hour, minute));
}

QString Cell(const TZVTreeListRow& row, int column)
{
    return row.GetCell(column)->GetText();
}

// The rows of the level, by the text before the first " - ".
QStringList TextsAt(TZVTreeList& list, int level)
{
    // A text such as "Aqua - evenings" gives "Aqua", and one without the separator is kept whole.
    // Rows of the same level under different parents end up in one list, in tree order, so the
    // result does not tell which parent they have.
    QStringList texts;
    for (int index = 0; index < list.GetRowCount(); ++index)
        if (list.GetRow(index)->GetLevel() == level)
            texts << Cell(*list.GetRow(index), Overview::colText).section(QStringLiteral(" - "), 0, 0);
    return texts;
}

// The first row after the one given whose text starts so or whose name holds the text.
TZVTreeListRow* RowOf(TZVTreeList& list, const QString& text, const TZVTreeListRow* below = nullptr)
{
    // The given row itself is skipped: with index 4 the search starts at 5, without a row at 0. It
    // does not stop where that row's branch ends, so a match may belong to a later branch. With no
    // match the result is null, and callers that dereference it at once rely on the row being
    // there.
    for (int index = below ? below->GetAbsoluteIndex() + 1 : 0; index < list.GetRowCount(); ++index) {
        TZVTreeListRow* row = list.GetRow(index);
        if (Cell(*row, Overview::colText).startsWith(text) || Cell(*row, Overview::colName).contains(text))
            return row;
    }
    return nullptr;
}

class GroupsOverViewTest : public test::GroupsClientTest {
protected:
    // Each call builds a new overview that the caller owns, so a test can hold one from before a
    // change beside one from after it. The overview is not about a single record, hence the -1 and
    // the empty parameter.
    std::unique_ptr<Overview> Open() { return OpenCommand<Overview>(TModuleCommand::mcOverView, TViewState::vsNone, -1, {}); }

    // Writes straight to the table, past the facade. An end date three days back is what puts a
    // group under the finished ones, and an overview that is already open does not learn of it
    // here.
    void Finish(int groupId)
    {
        SqlQuery(Db(), QStringLiteral("UPDATE gr_groups SET end_date = :end WHERE gr_group_id = :id"))
            .Bind(QStringLiteral("end"), QDate::currentDate().addDays(-3))
            .Bind(QStringLiteral("id"), groupId)
            .Exec();
    }

    // Inserts a new term on each call, without looking for one of the same name, and points the
    // group at the id that the insert returns.
    void SetCategory(int groupId, const QString& category)
    {
        const int term = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                             .Bind(QStringLiteral("name"), category)
                             .ExecScalar()
                             .toInt();
        SqlQuery(Db(), QStringLiteral("UPDATE gr_groups SET category_id = :term WHERE gr_group_id = :id"))
            .Bind(QStringLiteral("term"), term)
            .Bind(QStringLiteral("id"), groupId)
            .Exec();
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on. The buttons are
    // updated directly, so tests that check them need not run the selection delay first.
    void Select(Overview& overview, const TZVTreeListRow* row)
    {
        ASSERT_NE(row, nullptr);
        overview.List().SetSelectedIndex(row->GetAbsoluteIndex());
        overview.UpdateButtons();
    }

    // The appointment row of the group, unfolded into its participants.
    TZVTreeListRow& OpenAppointment(Overview& overview, const QString& group)
    {
        const TZVTreeListRow& groupRow = *RowOf(overview.List(), group);
        // The appointments heading is the last child in either case: a group without members has
        // only this one, a group with members has the members heading before it.
        TZVTreeListRow& heading = *groupRow.GetChild(groupRow.GetChildCount() - 1);
        EXPECT_EQ(Cell(heading, Overview::colKind), Overview::kAppointsRow);
        overview.ExpandRow(heading);
        // The heading is unfolded before its children are counted. ASSERT macros work only in
        // functions that return void, so a missing appointment is raised as an exception, which
        // fails the test before a child is fetched that does not exist.
        if (heading.GetChildCount() == 0)
            throw std::runtime_error("the group has no appointment");
        // The first appointment is taken, which is enough because the tests give their group just
        // one. The reference returned points into the overview's own tree, so the overview has to
        // outlive it.
        TZVTreeListRow& appointment = *heading.GetChild(0);
        overview.ExpandRow(appointment);
        return appointment;
    }

    // Part of the fixture, so it is in place before a test opens an overview; the selection delay
    // then passes when a test calls Advance.
    test::ManualTimers m_timers;
};

TEST_P(GroupsOverViewTest, MyWorkListsTheActiveGroupsThenTheFinishedOnes)
{
    m_container.kind = ContainerType::ctUser;
    AddGroup(QStringLiteral("Back school"), {m_patients[0]}, {m_annaUserId});
    // Opened while no group is finished: in a user's list the heading stands there all the same,
    // unlike in a casebook.
    const std::unique_ptr<Overview> empty = Open();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(TextsAt(empty->List(), 0), (QStringList{"Back school", "Finished"})) << "the heading without finished groups";
    Finish(AddGroup(QStringLiteral("Aqua")));
    // Created after "Back school" but expected before it, so the active groups go by name and not
    // by order of creation.
    const int active = AddGroup(QStringLiteral("Ante natal"));
    const std::unique_ptr<Overview> overview = Open();
    TZVTreeList& list = overview->List();
    EXPECT_EQ(TextsAt(list, 0), (QStringList{"Ante natal", "Back school", "Finished"}));
    EXPECT_EQ(RowOf(list, QStringLiteral("Finished"))->GetChildCount(), 1);
    EXPECT_EQ(RowOf(list, QStringLiteral("Ante natal"))->GetChildCount(), 1) << "no members heading without members";
    // This group has members and therefore two headings, members first and appointments second.
    // The kind column identifies them, so the check does not rest on their captions.
    const TZVTreeListRow& school = *RowOf(list, QStringLiteral("Back school"));
    ASSERT_EQ(school.GetChildCount(), 2);
    const TZVTreeListRow& members = *school.GetChild(0);
    EXPECT_EQ(Cell(members, Overview::colKind), Overview::kMembersRow);
    ASSERT_EQ(members.GetChildCount(), 2) << "the users, then the patients";
    EXPECT_EQ(Cell(*members.GetChild(0), Overview::colUserId), QString::number(m_annaUserId));
    const TZVTreeListRow& patient = *members.GetChild(1);
    EXPECT_EQ(Cell(patient, Overview::colPatientId), QString::number(m_patients[0]));
    EXPECT_EQ(patient.GetCell(Overview::colText)->GetImageIndex(), 0);
    EXPECT_TRUE(Cell(patient, Overview::colJournalTypeId).isEmpty()) << "the group has no casebook";
    EXPECT_EQ(Cell(*school.GetChild(1), Overview::colKind), Overview::kAppointsRow);
    Select(*overview, RowOf(list, QStringLiteral("Ante natal")));
    EXPECT_EQ(overview->SelectedGroupId(), active);
}

TEST_P(GroupsOverViewTest, ByCategoryTheHeadingsGoInTextOrderWithTheGroupsWithoutOneLast)
{
    m_container.kind = ContainerType::ctUser;
    // Stays without a category, so it has to land under the heading that closes the active part
    // although its name comes early in the alphabet.
    const int plain = AddGroup(QStringLiteral("Aqua"));
    SetCategory(AddGroup(QStringLiteral("Back school")), QStringLiteral("Rehabilitation"));
    SetCategory(AddGroup(QStringLiteral("Ante natal")), QStringLiteral("Maternity"));
    const int done = AddGroup(QStringLiteral("Yoga"));
    SetCategory(done, QStringLiteral("Wellness"));
    Finish(done);
    const std::unique_ptr<Overview> overview = Open();
    // Checking the button regroups the list that is already open; no refresh is called.
    overview->findChild<QRadioButton*>(QStringLiteral("rbCategory"))->setChecked(true);
    TZVTreeList& list = overview->List();
    EXPECT_EQ(TextsAt(list, 0), (QStringList{"Maternity", "Rehabilitation", "[No category]", "Finished"}));
    // Level 1 mixes two things: the groups below the active categories, and the category
    // "Wellness" below the finished heading. That pushes the finished group itself down to level
    // 2.
    EXPECT_EQ(TextsAt(list, 1), (QStringList{"Ante natal", "Back school", "Aqua", "Wellness"}));
    // Level 2 also holds the headings below the active groups, so the list is filtered for the one
    // name.
    EXPECT_EQ(TextsAt(list, 2).filter(QStringLiteral("Yoga")), QStringList{"Yoga"}) << "a finished group below its category";
    Select(*overview, RowOf(list, QStringLiteral("Maternity")));
    EXPECT_FALSE(overview->findChild<QToolButton*>(QStringLiteral("btnNewApp"))->isEnabled()) << "on a category heading";
    Select(*overview, RowOf(list, QStringLiteral("Aqua")));
    EXPECT_EQ(overview->SelectedGroupId(), plain);
    EXPECT_TRUE(overview->findChild<QToolButton*>(QStringLiteral("btnNewApp"))->isEnabled());
}

TEST_P(GroupsOverViewTest, AnAppointmentUnfoldsIntoItsParticipantsAndIsDeletedForEveryGroup)
{
    m_container.kind = ContainerType::ctUser;
    const int creator = AddGroup(QStringLiteral("Aqua"));
    const int sharing = AddGroup(QStringLiteral("Back school"), {m_patients[0]});
    // The appointment belongs to the first group and is shared with the second. It is opened below
    // the second, so the test also shows that a sharing group lists it.
    const int appointment = AddAppointment(creator, TodayAt(10), 60, {m_annaUserId}, {m_resource}, {m_patients[0]}, {sharing});
    // The patients who attended come first, then the users; with the second list empty only the
    // patient gets the mark.
    FacadeProxy::Call(Anna(), SaveAttendance, appointment, QList<int>{m_patients[0]}, QList<int>{});
    // Without a condition this moves every resource to another unit. It runs after the booking, so
    // the appointment keeps a resource whose name the overview no longer finds: the row stays in
    // its place and only the name is empty.
    SqlQuery(Db(), QStringLiteral("UPDATE tm_resources SET unit_id = :unit")).Bind(QStringLiteral("unit"), m_soderby).Exec();
    const std::unique_ptr<Overview> overview = Open();
    TZVTreeListRow& meeting = OpenAppointment(*overview, QStringLiteral("Back school"));
    // The last six characters are just "60 min", which leaves the date and time before them out of
    // the check.
    EXPECT_EQ(Cell(meeting, Overview::colName).right(6), QStringLiteral("60 min"));
    EXPECT_EQ(Cell(meeting, Overview::colComment), QStringLiteral("Exercises"));
    ASSERT_EQ(meeting.GetChildCount(), 3) << "user, resource, patient";
    struct Expected {
        int picture;
        bool attended;
    };
    // In the order of the rows below the appointment: user, resource, patient. A row without the
    // attendance mark is expected to have picture index -1.
    const Expected participants[] = {{18, false}, {6, false}, {0, true}};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const TZVTreeListRow& row = *meeting.GetChild(index);
        EXPECT_EQ(row.GetCell(Overview::colText)->GetImageIndex(), participants[index].picture);
        EXPECT_EQ(row.GetCell(Overview::colAttended)->GetImageIndex(),
                  participants[index].attended ? Overview::kAttendedPicture : -1);
        EXPECT_EQ(Cell(row, Overview::colAppointmentId), QString::number(appointment));
    }
    EXPECT_TRUE(Cell(*meeting.GetChild(1), Overview::colName).isEmpty()) << "a resource no longer the unit's";
    Select(*overview, &meeting);
    EXPECT_EQ(overview->SelectedAppointmentId(), appointment);
    EXPECT_TRUE(overview->findChild<QToolButton*>(QStringLiteral("btnPresence"))->isEnabled());

    // Queued first, because DeleteSelected asks before it deletes and waits for the answer.
    m_dialogs.AnswerMessage(mrOk);
    overview->DeleteSelected();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // The question names the group that created the appointment, not the one under which it was
    // selected.
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("This appointment was created by:\r\n\"Aqua\".\r\n"
                                                        "The appointment will be deleted for all group/groups.\r\n"
                                                        "Do you wish to continue ?"));
    // Counted through the creating group: the deletion came from the other group's branch and
    // still has to take effect here.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetGroupAppointments, creator)->RecordCount(), 0);
}

TEST_P(GroupsOverViewTest, ARefreshComesBackToTheHeadingOfWhatWasSelected)
{
    m_container.kind = ContainerType::ctUser;
    // A second group with its own member stands above, so coming back to the first members heading
    // of the list would land in the wrong group and be noticed.
    AddGroup(QStringLiteral("Aqua"), {m_patients[1]});
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[0]});
    AddAppointment(group, TodayAt(10), 60, {m_annaUserId}, {}, {m_patients[0]});
    const std::unique_ptr<Overview> overview = Open();
    TZVTreeList& list = overview->List();
    struct Case {
        const char* name;
        // A function instead of a row, so that each case looks up its row in the tree as the
        // previous case's refresh has left it.
        std::function<TZVTreeListRow*()> select;
        QString kind;
    };
    // The member is searched for from its group's row downwards, and the check of the selected
    // group in the loop confirms that the row found belongs to it.
    const Case cases[] = {
        {"AnAppointment", [&] { return &OpenAppointment(*overview, QStringLiteral("Back school")); }, Overview::kAppointsRow},
        {"AMember", [&] { return RowOf(list, QString::fromUtf8("Öberg"), RowOf(list, QStringLiteral("Back school"))); },
         Overview::kMembersRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases select a row below a heading. The refresh is not expected to return to that
        // row but to its heading: an appointment leads to the appointments heading, a member to
        // the members heading.
        Select(*overview, c.select());
        ASSERT_EQ(overview->SelectedGroupId(), group);
        overview->RefreshData();
        const TZVTreeListRow* focused = list.GetRow(list.GetSelectedIndex());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(Cell(*focused, Overview::colKind), c.kind);
        EXPECT_EQ(overview->SelectedGroupId(), group);
        // Being selected is not enough: the heading must be open again too, with its rows below
        // it.
        EXPECT_TRUE(list.GetGrid().isExpanded(list.GetModel().IndexOf(*focused)));
        EXPECT_GT(focused->GetChildCount(), 0);
    }
}

TEST_P(GroupsOverViewTest, ThePreviewFollowsTheSelectionOnceItRestsAndOnlyWhileOpen)
{
    m_container.kind = ContainerType::ctUser;
    AddGroup(QStringLiteral("Aqua"));
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[0]});
    AddAppointment(group, TodayAt(10), 60, {m_annaUserId}, {}, {m_patients[0]});
    const std::unique_ptr<Overview> overview = Open();
    TZVTreeList& list = overview->List();
    // Takes the value of the first preview row, which is the name for a group. On an empty list
    // value(0) gives a default pair, so an empty string means that nothing is shown.
    const auto previewName = [&] { return test::PreviewTableRows(overview->Preview()).value(0).second; };
    ASSERT_TRUE(overview->PreViewSlide()->IsMiniMized()) << "minimised at start";
    // Sets the index directly instead of through Select, since the way from the selection over the
    // delay to the preview is what is tested here.
    list.SetSelectedIndex(RowOf(list, QStringLiteral("Aqua"))->GetAbsoluteIndex());
    m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs);
    EXPECT_TRUE(previewName().isEmpty()) << "nothing while minimised";

    // No time is advanced after this call: opening the pane fills it at once for the row that
    // already has the focus.
    overview->TogglePreview();
    EXPECT_EQ(previewName(), QStringLiteral("Aqua")) << "restoring shows the focused group";
    list.SetSelectedIndex(RowOf(list, QStringLiteral("Back school"))->GetAbsoluteIndex());
    // One millisecond short of the delay the old group is still shown; the single millisecond
    // added below completes it and brings the new one.
    m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs - 1);
    EXPECT_EQ(previewName(), QStringLiteral("Aqua")) << "the selection has not rested yet";
    m_timers.Advance(1);
    EXPECT_EQ(previewName(), QStringLiteral("Back school"));

    TZVTreeListRow& meeting = OpenAppointment(*overview, QStringLiteral("Back school"));
    list.SetSelectedIndex(meeting.GetAbsoluteIndex());
    m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs);
    // The first row of an appointment's preview holds its date and time, not a group's name, so
    // being different is all that is checked.
    EXPECT_NE(previewName(), QStringLiteral("Back school")) << "the appointment's preview";
    list.SetSelectedIndex(RowOf(list, QStringLiteral("Back school"))->GetAbsoluteIndex());
    m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs);
    EXPECT_EQ(previewName(), QStringLiteral("Back school")) << "back on its group after the appointment";
    // The appointment's parent is the heading it was unfolded from. It stands for no record, so
    // the preview must be emptied and not keep the group shown before.
    list.SetSelectedIndex(meeting.GetParent()->GetAbsoluteIndex());
    m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs);
    EXPECT_TRUE(previewName().isEmpty()) << "an appointments heading shows nothing";

    TRegItem saved(QStringLiteral("saved"));
    overview->SaveLocalSettings(saved);
    // The pane is open at this point and is stored as "0". A new overview starts minimised, as
    // checked at the top, so finding the next one open can only come from the loaded settings.
    EXPECT_EQ(TZVCustomSettings(&saved).ReadString(QStringLiteral("PreView"), QString()), QStringLiteral("0"));
    const std::unique_ptr<Overview> next = Open();
    next->LoadLocalSettings(saved);
    EXPECT_FALSE(next->PreViewSlide()->IsMiniMized()) << "the pane's state is kept";
}

TEST_P(GroupsOverViewTest, OpenCasebookOpensTheGroupsCasebookOfTheMemberPatient)
{
    m_container.kind = ContainerType::ctUser;
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[1]}, {m_annaUserId});
    // Gives the group a casebook type before the overview is opened, because the member rows take
    // theirs from the group when they are built.
    SqlQuery(Db(), QStringLiteral("UPDATE gr_groups SET journal_type_id = :casebook WHERE gr_group_id = :id"))
        .Bind(QStringLiteral("casebook"), m_primary)
        .Bind(QStringLiteral("id"), group)
        .Exec();
    const std::unique_ptr<Overview> overview = Open();
    TZVTreeList& list = overview->List();
    QToolButton& open = overview->OpenCasebookButton();
    Select(*overview, RowOf(list, QStringLiteral("Back school")));
    EXPECT_FALSE(open.isEnabled()) << "a group row has no patient";
    // The first child of the group is its members heading; below it the user comes first and the
    // patient second, as the two selections that follow expect.
    const TZVTreeListRow& members = *RowOf(list, QStringLiteral("Back school"))->GetChild(0);
    Select(*overview, members.GetChild(0));
    EXPECT_FALSE(open.isEnabled()) << "a user member";
    Select(*overview, members.GetChild(1));
    ASSERT_TRUE(open.isEnabled());
    // Drops whatever was executed while the overview opened, so that index 0 is the command sent
    // by the click.
    m_executed.clear();
    open.click();
    ASSERT_EQ(m_executed.size(), 1);
    // The button sends its request as text. Parsing it back checks the patient, the casebook type
    // and the two flags without tying the test to how the text is laid out.
    TZVMacroCommand command;
    command.Parse(m_executed[0]);
    EXPECT_EQ(command.Journal().PatientID(), m_patients[1]);
    EXPECT_EQ(command.Journal().JournalTypeID(), m_primary);
    EXPECT_TRUE(command.Journal().ShowPopUps());
    EXPECT_TRUE(command.Journal().RunDefaultMacro());
}

TEST_P(GroupsOverViewTest, AGroupWithAppointmentsIsNotDeleted)
{
    m_container.kind = ContainerType::ctUser;
    const int group = AddGroup(QStringLiteral("Back school"));
    AddAppointment(group, TodayAt(10), 60, {m_annaUserId});
    const std::unique_ptr<Overview> overview = Open();
    Select(*overview, RowOf(overview->List(), QStringLiteral("Back school")));
    // Two answers for two dialogs: the first confirms the deletion, the second closes the message
    // that refuses it.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    overview->DeleteSelected();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Please remove all appointments first."));
    // Read back from the database, not from the tree. Deletion is a flag on the group's row, so
    // the row's mere presence would prove nothing.
    auto [row, patients, users] = FacadeProxy::Call(Anna(), GetGroup, group);
    row->First();
    EXPECT_FALSE(row->FieldByName(kDeleted).AsBoolean());
}

TEST_P(GroupsOverViewTest, InACasebookThePatientsGroupsStandByState)
{
    // The container kind is left as a casebook, here that of the first patient, so the group with
    // only the second patient must not be listed.
    AddGroup(QStringLiteral("Back school"), {m_patients[0]});
    AddGroup(QStringLiteral("Not a member"), {m_patients[1]});
    const std::unique_ptr<Overview> plain = Open();
    EXPECT_EQ(TextsAt(plain->List(), 0), QStringList{"Back school"}) << "neither heading without such groups";
    // The overview is never shown in this test, so isVisible would be false for all its buttons.
    // isVisibleTo asks whether a button would appear if the overview were shown.
    for (const char* hidden :
         {"btnNewGroup", "btnNewApp", "btnEdit", "btnPresence", "btnDelete", "btnOpenCaseBook", "btnSettings"})
        EXPECT_FALSE(plain->findChild<QToolButton*>(QString::fromLatin1(hidden))->isVisibleTo(plain.get())) << hidden;
    for (const char* shown : {"btnView", "btnAppCards"})
        EXPECT_TRUE(plain->findChild<QToolButton*>(QString::fromLatin1(shown))->isVisibleTo(plain.get())) << shown;
    // Once the patient has a finished group the heading for it appears, while a casebook without
    // one leaves it out.
    Finish(AddGroup(QStringLiteral("Aqua"), {m_patients[0]}));
    SetCategory(AddGroup(QStringLiteral("Ante natal"), {m_patients[0]}), QStringLiteral("Maternity"));
    const std::unique_ptr<Overview> overview = Open();
    EXPECT_EQ(TextsAt(overview->List(), 0), (QStringList{"Ante natal", "Back school", "Finished"}));
    // The button is checked although one of the groups has a category, which shows that the
    // grouping has no effect in a casebook.
    overview->findChild<QRadioButton*>(QStringLiteral("rbCategory"))->setChecked(true);
    EXPECT_EQ(TextsAt(overview->List(), 0).filter(QStringLiteral("Maternity")), QStringList{})
        << "no category headings for a patient";
}

// The bands carry their kind and group in hidden columns; their captions still run across the row.
TEST_P(GroupsOverViewTest, EveryBandRunsAcrossTheRowAndNoOtherRowDoesAlsoAfterUnfoldingAndARefresh)
{
    m_container.kind = ContainerType::ctUser;
    // This group brings the members and appointments headings, the one below fills the finished
    // branch, so several kinds of band are there to be checked.
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[0]}, {m_annaUserId});
    AddAppointment(group, TodayAt(10), 45, {m_annaUserId}, {}, {m_patients[0]});
    Finish(AddGroup(QStringLiteral("Aqua")));
    const std::unique_ptr<Overview> overview = Open();
    TZVTreeList& list = overview->List();
    // The comparison works both ways: a band that does not run across fails, and so does an
    // ordinary row that does. The label says at which of the three moments it happened.
    const auto expectBandsSpanned = [&list](const char* when) {
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow& row = *list.GetRow(index);
            EXPECT_EQ(test::RunsAcross(list, row), row.GetIsGroup())
                << Cell(row, Overview::colText).toStdString() << Cell(row, Overview::colName).toStdString() << ' ' << when;
        }
    };
    expectBandsSpanned("opened");
    // Unfolding puts new rows between the bands and the refresh loads the list again, so the same
    // check is repeated after each.
    OpenAppointment(*overview, QStringLiteral("Back school"));
    expectBandsSpanned("unfolded");
    overview->RefreshData();
    expectBandsSpanned("refreshed");
}

// Builds a full overview with open preview, members and appointment and saves it as
// groups-overview.png in the current directory. The picture is for looking at; the test itself
// checks only that the preview has content and that the file could be written.
TEST_P(GroupsOverViewTest, TheOverviewAsTheUserSeesIt)
{
    m_container.kind = ContainerType::ctUser;
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[0], m_patients[1]}, {m_annaUserId});
    const int appointment = AddAppointment(group, TodayAt(10), 45, {m_annaUserId}, {m_resource}, {m_patients[0], m_patients[1]});
    FacadeProxy::Call(Anna(), SaveAttendance, appointment, QList<int>{m_patients[1]}, QList<int>{m_annaUserId});
    Finish(AddGroup(QStringLiteral("Aqua")));
    const std::unique_ptr<Overview> overview = Open();
    overview->resize(900, 560);
    overview->TogglePreview();
    TZVTreeListRow& meeting = OpenAppointment(*overview, QStringLiteral("Back school"));
    overview->ExpandRow(*RowOf(overview->List(), QStringLiteral("Members")));
    // The index is read only now, after the members heading above the appointment has been
    // unfolded, since rows added above would shift it.
    overview->List().SetSelectedIndex(meeting.GetAbsoluteIndex());
    m_timers.Advance(TZVCustomcxTreeList::kSelectRowDelayMs);
    overview->show();
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::PreviewTableRows(overview->Preview()).value(0).second.isEmpty());
    ASSERT_TRUE(overview->grab().toImage().save(QDir::current().filePath(QStringLiteral("groups-overview.png"))));
}

// Runs each test of the suite once for each backend; without an instantiation the parameterised
// tests would have no values to run with.
INSTANTIATE_TEST_SUITE_P(Backends, GroupsOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
