/*
 * Drives the groups module through its commands and public calls, once for each backend, and
 * checks the frames, previews, print jobs and dialogs that result. A test first creates groups and
 * appointments with the fixture's helpers, then calls the module or opens a frame by command kind,
 * view state, row id and parameter. Previews are compared as ordered pairs of caption and value,
 * so the order of the rows counts as much as their text. Answers to dialogs are queued before the
 * call that opens them, because a modal dialog holds that call until it closes. Tests about a
 * user's own work set the container kind before they create anything.
 */
#include "GroupAppCards.h"
#include "GroupsClientTest.h"
#include "Groups_AppEdit.h"
#include "Groups_Edit.h"
#include "Groups_View.h"
#include "ModalDialogs.h"
#include "PreViewRich.h"
#include "PreviewRecording.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVShadowPanel.h"

#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;
using Rows = QList<QPair<QString, QString>>;

using test::At;

class GroupsModuleTest : public test::GroupsClientTest {
protected:
    // The preview lives only for the call; what comes back are plain pairs in display order,
    // caption first, for the short or the full form.
    Rows GroupPreview(int groupId, bool full)
    {
        TfrmPreViewRich preview;
        m_module->RenderGroupPreview(preview, groupId, full);
        return test::PreviewTableRows(preview);
    }
    // Takes the id of an appointment where the function above takes that of a group. Both are
    // plain ints, so a mix-up compiles.
    Rows AppointmentPreview(int appointmentId, bool full)
    {
        TfrmPreViewRich preview;
        m_module->RenderAppointmentPreview(preview, appointmentId, full);
        return test::PreviewTableRows(preview);
    }
    // Reads the group, lets the callback change its row and saves it again. SaveGroup takes the
    // patients and users along with the group, so the sets just read are handed back unchanged and
    // the membership stays as it was.
    void SetGroupValues(int groupId, const std::function<void(DataSet&)>& fill)
    {
        auto [group, patients, users] = FacadeProxy::Call(Anna(), GetGroup, groupId);
        group->First();
        // The callback only sets fields; Edit before it and Post after it bracket the change, and
        // Post has to come before the set goes to SaveGroup.
        group->Edit();
        fill(*group);
        group->Post();
        FacadeProxy::Call(Anna(), SaveGroup, *group, *patients, *users);
    }
};

TEST_P(GroupsModuleTest, TheCommandsParameterChoosesTheFrame)
{
    const int group = AddGroup(QStringLiteral("Back school"), {}, {m_annaUserId});
    const int appointment = AddAppointment(group, At(10), 60, {m_annaUserId});
    EXPECT_NE(OpenCommand<TfrmGroupsEdit>(TModuleCommand::mcNew, TViewState::vsNew, -1, kGroupsParam), nullptr);
    EXPECT_NE(OpenCommand<TfrmGroupsEdit>(TModuleCommand::mcEdit, TViewState::vsEdit, group, kGroupsParam), nullptr);
    // A new appointment has no id yet, so the command carries the id of its group; the edit
    // command below carries the appointment's own.
    EXPECT_NE(OpenCommand<TfrmGroupsAppEdit>(TModuleCommand::mcNew, TViewState::vsNew, group, kAppointsParam), nullptr);
    EXPECT_NE(OpenCommand<TfrmGroupsAppEdit>(TModuleCommand::mcEdit, TViewState::vsEdit, appointment, kAppointsParam), nullptr);
    // The group id is valid here, yet without a parameter neither kind yields a frame: the id
    // alone does not say what it belongs to.
    for (const TModuleCommand kind : {TModuleCommand::mcNew, TModuleCommand::mcEdit})
        EXPECT_EQ(Made(kind, TViewState::vsNew, group, {}), nullptr) << int(kind);
}

// The lists are compared whole, so a row that turns up with an empty value fails the test just as
// a missing one does. The first check asks for the short form, which leaves out the user and the
// patient the group already has.
TEST_P(GroupsModuleTest, TheGroupPreviewShowsTheRowsThatHaveValues)
{
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[1]}, {m_annaUserId});
    SetGroupValues(group, [](DataSet& row) { row.FieldByName(kEndDate).SetAsDateTime(QDate(2026, 6, 1).startOfDay()); });
    EXPECT_EQ(GroupPreview(group, false), (Rows{{"Name:", "Back school"}})) << "no duration without a start date";

    // This edit reads the group afresh, so the end date saved above is still there and joins the
    // new start date into one duration, 1 March to 1 June 2026.
    SetGroupValues(group, [](DataSet& row) {
        row.FieldByName(kStartDate).SetAsDateTime(QDate(2026, 3, 1).startOfDay());
        row.FieldByName(kComment).SetAsString(QStringLiteral("Tuesdays"));
    });
    // The expected dates go through the formatter instead of being spelled out, so the test does
    // not pin the short date format itself.
    const QString start = DateToShortStr(false, QDate(2026, 3, 1).startOfDay());
    const QString end = DateToShortStr(false, QDate(2026, 6, 1).startOfDay());
    EXPECT_EQ(GroupPreview(group, true), (Rows{{"Name:", "Back school"},
                                               {"Duration:", start + " - " + end},
                                               {"Comment:", "Tuesdays"},
                                               {"Users:", "Anna Berg"},
                                               {"Patients:", "Kjaergaard, Søren"}}));
}

TEST_P(GroupsModuleTest, AnAppointmentPreviewNamesItsCreatorAndTheGroupsSharingIt)
{
    const int creator = AddGroup(QStringLiteral("Aqua"));
    const int sharing = AddGroup(QStringLiteral("Back school"));
    // The lists after the length are users, resources, patients and the further groups that share
    // the appointment; the full preview below shows the first three in that order.
    const int appointment = AddAppointment(creator, At(10, 30), 45, {m_annaUserId}, {m_resource}, {m_patients[2]}, {sharing});
    // The length follows the start in minutes, not as an end time: 10:30 with 45 minutes ends in
    // "10:30 - 45 min" if the time is written that way.
    const QString when = DateToShortStr(false, At(10, 30)) + u' ' + TimeToShortStr(At(10, 30)) + QStringLiteral(" - 45 min");
    EXPECT_EQ(
        AppointmentPreview(appointment, false),
        (Rows{{"Appointment:", when}, {"Group:", "Aqua"}, {"Description:", "Exercises"}, {"Additional groups:", "Back school"}}));
    const Rows full = AppointmentPreview(appointment, true);
    // The four rows of the short form come first and three rows of participants follow, 4 + 3 = 7,
    // so mid(4) below leaves just the participants.
    ASSERT_EQ(full.size(), 7);
    EXPECT_EQ(full.mid(4), (Rows{{"Users:", "Anna Berg"}, {"Resources:", "Gym"}, {"Patients:", "Ozola, Līga"}}));
}

TEST_P(GroupsModuleTest, InACasebookTheNewMenuHoldsNoGroupItem)
{
    const QAction* newGroup = m_module->MenuCreate().findChild<QAction*>(QStringLiteral("muNewGroup"));
    ASSERT_NE(newGroup, nullptr);
    // The item has to be present before GetMainMenu runs; otherwise its absence afterwards would
    // prove nothing about that call.
    ASSERT_TRUE(m_module->MenuCreate().actions().contains(newGroup));
    QMenu* menu = m_module->GetMainMenu();
    ASSERT_NE(menu, nullptr);
    // The pointer is only compared with the list here, not followed, so the check does not depend
    // on the action still being alive.
    EXPECT_FALSE(m_module->MenuCreate().actions().contains(newGroup));
    bool groupsListed = false;
    // findChildren goes down through submenus too, so the entry for viewing groups is found at
    // whatever depth it stands.
    for (const QAction* action : menu->findChildren<QAction*>())
        groupsListed = groupsListed || action->objectName() == QStringLiteral("muViewGroups");
    EXPECT_TRUE(groupsListed);
}

TEST_P(GroupsModuleTest, AppointmentCardsInACasebookAreOnlyForItsPatient)
{
    // The container kind stays as the fixture sets it, a casebook, and the results show whose: the
    // first patient's. The first appointment has only the second patient, so the call ends in a
    // message and returns false with nothing printed.
    const int group = AddGroup(QStringLiteral("Back school"), m_patients, {m_annaUserId});
    const int without = AddAppointment(group, At(9), 60, {m_annaUserId}, {}, {m_patients[1]});
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(m_module->ShowAppointmentCards(without));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Patient is not a participant of this appointment"));
    EXPECT_TRUE(m_printed.isEmpty());

    // Two patients take part this time, yet the dialog is expected to list one row, that of the
    // casebook's patient.
    const int with = AddAppointment(group, At(13), 30, {m_annaUserId}, {}, {m_patients[0], m_patients[1]});
    int listed = -1;
    QList<int> printedFor;
    // The runner takes the place of real printing. It notes the patient beside the recorded job,
    // and each card must bring exactly one data set.
    m_module->SetReportRunner([&](TZVReportManager& report, bool directPrint) {
        m_printed << test::RecordReport(report, directPrint);
        printedFor << report.PatientID();
        EXPECT_EQ(report.XDatasets().size(), 1);
        return true;
    });
    // The count is copied out while the dialog is open. OK is pressed without touching a check box
    // and a card still comes out, so the single row counts as chosen from the start.
    test::OnNextModal<TZVAppCards>([&](TZVAppCards& cards) {
        listed = cards.Members()->topLevelItemCount();
        cards.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_TRUE(m_module->ShowAppointmentCards(with));
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(printedFor, QList<int>{m_patients[0]});
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAppointmentCardReport);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Appointment"));
    EXPECT_FALSE(m_printed[0].directPrint) << "the first card through the print dialog";
    // The report gets the bare number of minutes, without the unit that the preview adds.
    EXPECT_EQ(m_printed[0].rows[0].value(QStringLiteral("Duration")), QStringLiteral("30"));
}

TEST_P(GroupsModuleTest, AppointmentCardsInMyWorkPrintTheCheckedPatients)
{
    // For a user's own work there is no single patient to narrow the list, so all three
    // participants are offered.
    m_container.kind = ContainerType::ctUser;
    const int group = AddGroup(QStringLiteral("Back school"), m_patients, {m_annaUserId});
    const int appointment = AddAppointment(group, At(13), 30, {m_annaUserId}, {}, m_patients);
    QList<int> printedFor;
    m_module->SetReportRunner([&](TZVReportManager& report, bool directPrint) {
        // The sign carries the print mode: negative for a job through the dialog, positive for a
        // direct one. Patients 5 and 7 printed in turn would give -5 and 7, which works as long as
        // ids are above zero.
        printedFor << (directPrint ? report.PatientID() : -report.PatientID());
        return true;
    });
    test::OnNextModal<TZVAppCards>([](TZVAppCards& cards) {
        const QTreeWidget& list = *cards.Members();
        // The limit is taken from the style's own box width, so it holds for whatever style the
        // test runs under.
        const int box = list.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list);
        EXPECT_LE(list.columnWidth(0), 2 * box) << "the check box column holds only its box";
        EXPECT_GE(list.columnWidth(0) + list.columnWidth(1), list.viewport()->width()) << "the names take the rest";
        cards.findChild<QPushButton*>(QStringLiteral("btnMarkAll"))->click();
        // Clearing the second of three marked rows leaves the first and the third, so a card for
        // the unchecked patient would raise the count to three.
        cards.Members()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        cards.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    EXPECT_TRUE(m_module->ShowAppointmentCards(appointment));
    ASSERT_EQ(printedFor.size(), 2) << "two of three checked";
    EXPECT_LT(printedFor[0], 0) << "the first through the dialog";
    EXPECT_GT(printedFor[1], 0) << "the next one directly";
}

TEST_P(GroupsModuleTest, TheViewShowsTheFullPreviewAndEditsWhatItShows)
{
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[1]}, {m_annaUserId});
    const int appointment = AddAppointment(group, At(13), 30, {m_annaUserId}, {m_resource}, {m_patients[1]});
    const std::unique_ptr<TfrmGroupsView> ofGroup = OpenCommand<TfrmGroupsView>(TModuleCommand::mcView, TViewState::vsView, group,
                                                                                kGroupsParam);
    ASSERT_NE(ofGroup, nullptr);
    EXPECT_EQ(ofGroup->Caption(), QStringLiteral("View group"));
    EXPECT_EQ(test::PreviewTableRows(*ofGroup->Preview()).last(), (QPair<QString, QString>{"Patients:", "Kjaergaard, Søren"}));
    EXPECT_TRUE(ofGroup->CanPrint());
    // A group's panel may grow beyond its base height, so this is a lower bound, while an
    // appointment's panel is checked for the exact value below.
    EXPECT_GE(ofGroup->BackPanel()->minimumHeight(), TfrmGroupsView::kGroupBackHeight) << "a group's preview takes more room";
    const std::unique_ptr<TfrmGroupsView> ofAppointment = OpenCommand<TfrmGroupsView>(TModuleCommand::mcView, TViewState::vsView,
                                                                                      appointment, kAppointsParam);
    EXPECT_EQ(ofAppointment->Caption(), QStringLiteral("View group appointment"));
    // The full form has seven rows for a shared appointment; this one is not shared, so the row of
    // additional groups drops out and six remain.
    EXPECT_EQ(test::PreviewTableRows(*ofAppointment->Preview()).size(), 6);
    EXPECT_EQ(ofAppointment->BackPanel()->minimumHeight(), TfrmGroupsView::kBackHeight);
    // The command is the same and the frame still opens, but with another view state its preview
    // stays like one that was never filled.
    const std::unique_ptr<TfrmGroupsView> otherState = OpenCommand<TfrmGroupsView>(TModuleCommand::mcView, TViewState::vsEdit,
                                                                                   group, kGroupsParam);
    const TfrmPreViewRich untouched;
    EXPECT_EQ(test::PreviewTableRows(*otherState->Preview()), test::PreviewTableRows(untouched))
        << "only a view state of viewing shows it";

    m_executed.clear();
    // Edit does not open the editor itself. It hands on one command text that begins by closing
    // the view and names the appointment parameter, so the appointment is edited and not a group.
    ofAppointment->Edit();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith(QStringLiteral("Close#"))) << m_executed[0].toStdString();
    EXPECT_TRUE(m_executed[0].contains(QStringLiteral("Appoints"))) << m_executed[0].toStdString();
}

// Both views print what they show: one record per preview row under the view's caption.
TEST_P(GroupsModuleTest, TheViewPrintsItsPreviewRows)
{
    const int group = AddGroup(QStringLiteral("Back school"), {m_patients[1]}, {m_annaUserId});
    const int appointment = AddAppointment(group, At(13), 30, {m_annaUserId}, {m_resource}, {m_patients[1]});
    // Id and parameter belong together: the parameter decides whether the number is looked up as a
    // group or as an appointment.
    const struct {
        int id;
        QString param;
        QString title;
    } cases[] = {{group, kGroupsParam, QStringLiteral("View group")},
                 {appointment, kAppointsParam, QStringLiteral("View group appointment")}};
    for (const auto& c : cases) {
        const std::unique_ptr<TfrmGroupsView> view = OpenCommand<TfrmGroupsView>(TModuleCommand::mcView, TViewState::vsView, c.id,
                                                                                 c.param);
        ASSERT_NE(view, nullptr);
        // Emptied for each case, so that the job at index 0 is the one this view printed.
        m_printed.clear();
        view->Print();
        ASSERT_EQ(m_printed.size(), 1) << c.title.toStdString();
        EXPECT_EQ(m_printed[0].name, kGroupCardReport);
        EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Group"));
        EXPECT_FALSE(m_printed[0].directPrint) << "through the print dialog";
        // Both views share one report, and the title repeated in each record tells them apart. The
        // records are turned back into pairs so that the comparison covers their number and order
        // too.
        Rows printed;
        for (const QMap<QString, QString>& row : m_printed[0].rows) {
            EXPECT_EQ(row.value(QStringLiteral("Title")), c.title);
            printed.append({row.value(QStringLiteral("Caption")), row.value(QStringLiteral("Value"))});
        }
        EXPECT_EQ(printed, test::PreviewTableRows(*view->Preview())) << c.title.toStdString();
    }
    const std::unique_ptr<TfrmGroupsView> empty = OpenCommand<TfrmGroupsView>(TModuleCommand::mcView, TViewState::vsEdit, group,
                                                                              kGroupsParam);
    m_printed.clear();
    // With an empty preview no job is started at all, not even one without records.
    empty->Print();
    EXPECT_TRUE(m_printed.isEmpty()) << "nothing shown, nothing printed";
}

// The commands the planner overview hands the module for a group meeting: the preview with
// "Appoints", the cards without a parameter.
TEST_P(GroupsModuleTest, ThePlannersRequestsGetThePreviewAndTheCards)
{
    const int group = AddGroup(QStringLiteral("Back school"), m_patients, {m_annaUserId});
    const int appointment = AddAppointment(group, At(13), 30, {m_annaUserId}, {}, {m_patients[0]});
    // Both requests carry the appointment's id and no view state, so the command kind and the
    // parameter are all that tells them apart.
    const auto command = [&](TZVOpenModuleCommand& open, TModuleCommand kind, bool appoints) {
        open.SetModuleID(int(TModuleID::miGroups));
        open.SetCommand(kind);
        open.ParamCommand().SetViewState(TViewState::vsNone);
        open.ParamCommand().SetDataRowID(appointment);
        if (appoints)
            open.ParamCommand().ParamList().AddParam(kAppointsParam, QStringLiteral("True"));
    };
    TZVOpenModuleCommand previewCommand;
    command(previewCommand, TModuleCommand::mcPreView, true);
    TZVOpenModuleCommand cardsCommand;
    command(cardsCommand, TModuleCommand::mcCustom1, false);
    QWidget* frame = nullptr;
    TZVdaModule::CreateFrameForCommand(m_module.get(), &m_owner, frame, previewCommand);
    auto* preview = qobject_cast<TfrmPreViewRich*>(frame);
    // The cast gives null both for a missing frame and for one of another type, so this one check
    // covers both.
    ASSERT_NE(preview, nullptr);
    const Rows rows = test::PreviewTableRows(*preview);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0].first, QStringLiteral("Appointment:"));
    EXPECT_EQ(rows[1], (QPair<QString, QString>{"Group:", "Back school"}));
    // Deleted by hand before the second command; a Qt widget takes itself off its parent's list
    // when it dies, so an owner will not delete it again.
    delete frame;

    bool shown = false;
    // Showing cards leaves no frame behind, so this flag is the proof that the dialog did open.
    test::OnNextModal<TZVAppCards>([&](TZVAppCards& cards) {
        shown = true;
        cards.reject();
    });
    // The pointer still holds the deleted preview's address, and the null check after the call
    // needs a clean start.
    frame = nullptr;
    TZVdaModule::CreateFrameForCommand(m_module.get(), &m_owner, frame, cardsCommand);
    EXPECT_EQ(frame, nullptr);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(m_printed.isEmpty()) << "cancelled";
}

// A parameterised test runs only through such an instantiation; the name function supplies the
// suffix that tells the backends apart in the results.
INSTANTIATE_TEST_SUITE_P(Backends, GroupsModuleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
