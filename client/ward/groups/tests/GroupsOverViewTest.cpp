/*
 * Tests the groups overview against a real groups facade: which rows it lists in "My work" and in
 * a casebook, how an appointment unfolds, and what deleting does. Each test first creates groups
 * and appointments through the fixture, then opens the overview and reads its tree. Changes made
 * after opening are looked at through a newly opened overview or through the facade. Dialog
 * answers are queued before the action that asks for them.
 */
#include "GroupsClientTest.h"
#include "Groups_OverView.h"
#include "PreViewRich.h"
#include "PreviewRecording.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;
using Overview = TfrmGroupsOverView;

QDateTime At(int hour, int minute = 0)
{
    return QDateTime(QDate::currentDate(), QTime(hour, minute));
}

// Cuts each top-level text at the first " - ", so "Aqua - x" is compared as "Aqua" and tests don't
// depend on what a row adds behind the name.
QStringList TopTexts(QTreeWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(0).section(QStringLiteral(" - "), 0, 0);
    return texts;
}

// Walks the whole tree from the top, parents before children, and returns the first row whose text
// begins with the given one; null when there is none.
QTreeWidgetItem* RowOf(QTreeWidget& list, const QString& text)
{
    for (QTreeWidgetItemIterator it(&list); *it; ++it)
        if ((*it)->text(0).startsWith(text))
            return *it;
    return nullptr;
}

class GroupsOverViewTest : public test::GroupsClientTest {
protected:
    std::unique_ptr<Overview> Open() { return OpenCommand<Overview>(TModuleCommand::mcOverView, TViewState::vsNone, -1, {}); }

    // Ends the group three days before today by writing to the table directly. No module hears of
    // it, so the tests call this before they open the overview that should show it.
    void Finish(int groupId)
    {
        SqlQuery(Db(), QStringLiteral("UPDATE gr_groups SET end_date = :end WHERE gr_group_id = :id"))
            .Bind(QStringLiteral("end"), QDate::currentDate().addDays(-3))
            .Bind(QStringLiteral("id"), groupId)
            .Exec();
    }
};

TEST_P(GroupsOverViewTest, MyWorkListsTheActiveGroupsThenTheFinishedOnes)
{
    m_container.kind = ContainerType::ctUser;
    AddGroup(QStringLiteral("Back school"), {m_patients[0]}, {m_annaUserId});
    const std::unique_ptr<Overview> empty = Open();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(TopTexts(*empty->List()), (QStringList{"Back school", "Finished"})) << "the heading without finished groups";
    Finish(AddGroup(QStringLiteral("Aqua")));
    const int active = AddGroup(QStringLiteral("Ante natal"));
    // A second overview is opened because the first was filled before these two groups existed.
    const std::unique_ptr<Overview> overview = Open();
    QTreeWidget& list = *overview->List();
    // "Ante natal" was added after "Back school" yet stands before it, so the rows don't simply
    // follow the order of creation. "Aqua" has ended and is missing from the top level; it is the
    // one child counted under "Finished" below.
    EXPECT_EQ(TopTexts(list), (QStringList{"Ante natal", "Back school", "Finished"}));
    EXPECT_EQ(list.topLevelItem(2)->childCount(), 1);
    EXPECT_EQ(RowOf(list, QStringLiteral("Ante natal"))->childCount(), 1) << "no members heading without members";
    // Two children: the members heading, since this group has a patient and a user, and the
    // appointments heading.
    EXPECT_EQ(RowOf(list, QStringLiteral("Back school"))->childCount(), 2);
    list.setCurrentItem(RowOf(list, QStringLiteral("Ante natal")));
    EXPECT_EQ(overview->SelectedGroupId(), active);
    EXPECT_EQ(test::PreviewTableRows(*overview->Preview()).value(0).second, QStringLiteral("Ante natal"));
}

TEST_P(GroupsOverViewTest, AnAppointmentUnfoldsIntoItsParticipantsAndIsDeletedForEveryGroup)
{
    m_container.kind = ContainerType::ctUser;
    const int creator = AddGroup(QStringLiteral("Aqua"));
    const int sharing = AddGroup(QStringLiteral("Back school"), {m_patients[0]});
    // The appointment belongs to "Aqua" and is shared with "Back school". The test reaches it
    // through the sharing group, which is what makes the creator's name in the question below
    // meaningful.
    const int appointment = AddAppointment(creator, At(10), 60, {m_annaUserId}, {m_resource}, {m_patients[0]}, {sharing});
    FacadeProxy::Call(Anna(), SaveAttendance, appointment, QList<int>{m_patients[0]}, QList<int>{});
    const std::unique_ptr<Overview> overview = Open();
    QTreeWidget& list = *overview->List();
    QTreeWidgetItem* group = RowOf(list, QStringLiteral("Back school"));
    // The appointments heading is the last child, whether or not a members heading stands before
    // it.
    QTreeWidgetItem* appointments = group->child(group->childCount() - 1);
    // The heading, and then the meeting, are expanded before their children are counted, so that
    // rows filled in on unfolding are present.
    appointments->setExpanded(true);
    ASSERT_EQ(appointments->childCount(), 1);
    QTreeWidgetItem* meeting = appointments->child(0);
    meeting->setExpanded(true);
    ASSERT_EQ(meeting->childCount(), 3) << "user, resource, patient";
    // Participants come as user, resource, patient, so index 1 is the resource.
    EXPECT_EQ(meeting->child(1)->text(0), QStringLiteral("Gym"));
    list.setCurrentItem(meeting);
    EXPECT_EQ(overview->SelectedAppointmentId(), appointment);

    m_dialogs.AnswerMessage(mrOk);
    overview->DeleteSelected();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("This appointment was created by:\r\n\"Aqua\".\r\n"
                                                         "The appointment will be deleted for all group/groups.\r\n"
                                                         "Do you wish to continue ?"));
    // The selected row stood under "Back school", but the count is taken at the creator: zero
    // there shows that the appointment itself is gone and not just its link to the sharing group.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetGroupAppointments, creator)->RecordCount(), 0);
}

TEST_P(GroupsOverViewTest, AGroupWithAppointmentsIsNotDeleted)
{
    m_container.kind = ContainerType::ctUser;
    const int group = AddGroup(QStringLiteral("Back school"));
    AddAppointment(group, At(10), 60, {m_annaUserId});
    const std::unique_ptr<Overview> overview = Open();
    overview->List()->setCurrentItem(RowOf(*overview->List(), QStringLiteral("Back school")));
    // Two answers are queued because two dialogs follow: the first is confirmed, and the second,
    // Calls()[1], carries the refusal.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    overview->DeleteSelected();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Please remove all appointments first."));
    // The group is read back from the server, so the check covers the stored flag and not only
    // what the list shows.
    auto [row, patients, users] = FacadeProxy::Call(Anna(), GetGroup, group);
    row->First();
    EXPECT_FALSE(row->FieldByName(kDeleted).AsBoolean());
}

TEST_P(GroupsOverViewTest, InACasebookThePatientsGroupsStandByState)
{
    // The container kind is left as the fixture sets it, unlike in the tests above. Only groups
    // with the casebook's patient may appear, so the group of m_patients[1] must stay out of both
    // lists.
    AddGroup(QStringLiteral("Back school"), {m_patients[0]});
    AddGroup(QStringLiteral("Not a member"), {m_patients[1]});
    const std::unique_ptr<Overview> plain = Open();
    EXPECT_EQ(TopTexts(*plain->List()), QStringList{"Back school"}) << "neither heading without such groups";
    Finish(AddGroup(QStringLiteral("Aqua"), {m_patients[0]}));
    const std::unique_ptr<Overview> overview = Open();
    EXPECT_EQ(TopTexts(*overview->List()), (QStringList{"Back school", "Finished"}));
}

// Runs every TEST_P above once for each database backend.
INSTANTIATE_TEST_SUITE_P(Backends, GroupsOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
