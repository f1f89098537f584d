/*
 * Checks the presence form of a group appointment, from what is ticked and entered to what is
 * stored. A test makes a group with one appointment and opens the form on it; those that save then
 * click the save button and read the result back through the facade as Anna. Attendance and data
 * rows are stored independently, so a tick for one must not produce the other. Widgets are looked
 * up by object name and used without a null check, so the names here must match those in the form.
 */
#include "ContactFacade.h"
#include "GroupsClientTest.h"
#include "Groups_PresenceDataEdit.h"
#include "HelpService.h"
#include "Kontakt_Data.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVCustomSettings.h"
#include "MeasureFacade.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"

#include <QHeaderView>
#include <QLabel>
#include <QTextBrowser>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GroupFacade;
using namespace GroupFacade::Fields;
using PresenceEdit = TfrmGroupsPresDataEdit;

using test::At;

class GroupsPresenceTest : public test::GroupsClientTest {
protected:
    // A group of the three patients and Anna, in the casebook given (0 none), with one
    // appointment at 10:30; its id.
    int AddAppointmentOfGroup(int journalTypeId)
    {
        // The group is made without a casebook, so one that is wanted has to be set by loading the
        // group, editing its row and saving it again. This must come before the form is opened,
        // because the form unlocks its data part by the group's casebook.
        m_group = AddGroup(QStringLiteral("Back school"), m_patients, {m_annaUserId});
        if (journalTypeId > 0) {
            auto [group, patients, users] = FacadeProxy::Call(Anna(), GetGroup, m_group);
            group->First();
            group->Edit();
            group->FieldByName(kJournalTypeId).SetAsInteger(journalTypeId);
            group->Post();
            // The patients and users go back unchanged with the group, since one call saves all
            // three sets.
            FacadeProxy::Call(Anna(), SaveGroup, *group, *patients, *users);
        }
        return AddAppointment(m_group, At(10, 30), 45, {m_annaUserId}, {}, m_patients);
    }
    std::unique_ptr<PresenceEdit> Open(int appointmentId)
    {
        // The appointment id is the only thing the form is given; it finds the group and its
        // members from that.
        return OpenCommand<PresenceEdit>(TModuleCommand::mcNew, TViewState::vsNew, appointmentId, kPresenceParam);
    }
    // The index counts top-level rows as displayed, patients and staff together, and not positions
    // in m_patients. A test that needs a certain patient has to search by id, as the preview test
    // does.
    static QTreeWidgetItem& Member(PresenceEdit& edit, int index)
    {
        return *edit.findChild<QTreeWidget*>(QStringLiteral("cxMembers"))->topLevelItem(index);
    }
    static QTreeWidget& Data(PresenceEdit& edit) { return *edit.findChild<QTreeWidget*>(QStringLiteral("cxData")); }
    // Only rows in the m_primary casebook are returned, so a row written to another one would show
    // up here as missing.
    FacadeDataSet ContactsOf(int patientId)
    {
        return FacadeProxy::Call(Anna(), ContactFacade::kRows.GetDataRows, patientId, m_primary);
    }
    FacadeDataSet MeasuresOf(int patientId)
    {
        return FacadeProxy::Call(Anna(), MeasureFacade::kRows.GetDataRows, patientId, m_primary);
    }

    int m_group = 0;
};

TEST_P(GroupsPresenceTest, WithoutACasebookOnlyTheAttendanceIsSaved)
{
    // A casebook of 0 skips the edit of the group, which leaves the form with attendance only.
    const int appointment = AddAppointmentOfGroup(0);
    const std::unique_ptr<PresenceEdit> edit = Open(appointment);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(HelpContextOf(edit.get()), 133005);
    EXPECT_FALSE(edit->DataUnlocked());
    EXPECT_EQ(edit->findChild<QLabel*>(QStringLiteral("lblAppo"))->text(),
              "Appointment: " + DateToShortStr(false, At(10, 30)) + u' ' + TimeToShortStr(At(10, 30)) + " - 45min");
    // One of these two rows is Anna's and the other a patient's, which is why two ticks give one
    // user and one patient below.
    Member(*edit, 0).setCheckState(PresenceEdit::MemberPresence, Qt::Checked);
    Member(*edit, 2).setCheckState(PresenceEdit::MemberPresence, Qt::Checked);
    edit->findChild<QToolButton*>(QStringLiteral("btnSave"))->click();
    EXPECT_EQ(m_closed, 1);
    auto [patients, users] = FacadeProxy::Call(Anna(), GetAttendance, appointment);
    EXPECT_EQ(test::ColumnIds(*users, kUserId), QList<int>{m_annaUserId});
    EXPECT_EQ(patients->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetAppointmentDataRows, appointment)->RecordCount(), 0);
}

TEST_P(GroupsPresenceTest, EachItemIsWrittenForEveryPatientTickedForData)
{
    // The casebook must be set to use the time before anything is saved; the check of DataDate
    // against 10:30 below depends on it.
    SqlQuery(Db(), QStringLiteral("INSERT INTO journal_type_properties (journal_type_id, use_time) VALUES (:type, TRUE)"))
        .Bind(QStringLiteral("type"), m_primary)
        .Exec();
    const int appointment = AddAppointmentOfGroup(m_primary);
    const std::unique_ptr<PresenceEdit> edit = Open(appointment);
    ASSERT_TRUE(edit->DataUnlocked());
    // The first value ends up as the contact's term id or the procedure's code, and the last as
    // the procedure's list id. An empty first value is allowed: it reads back as term id 0 for a
    // contact and as null for a procedure code.
    edit->PutItem(PresenceEdit::kContactModule, {QStringLiteral("77"), QStringLiteral("Visit"), QStringLiteral("Posture"), 0});
    edit->PutItem(PresenceEdit::kContactModule, {QString(), QStringLiteral("Group talk"), QString(), 0});
    edit->PutItem(PresenceEdit::kMeasureModule, {QString(), QStringLiteral("Back exercises"), QString(), 5});
    // Three items give two headings, because both contacts share one.
    ASSERT_EQ(Data(*edit).topLevelItemCount(), 2) << "one heading per kind";
    // All patients are ticked for data but only one row for presence, so the two kinds of tick can
    // be told apart: 3 items for 3 patients make 9 data rows, against 1 attendance.
    edit->findChild<QPushButton*>(QStringLiteral("btnMarkAllData"))->click();
    Member(*edit, 1).setCheckState(PresenceEdit::MemberPresence, Qt::Checked);
    edit->findChild<QToolButton*>(QStringLiteral("btnSave"))->click();
    EXPECT_EQ(m_closed, 1);

    FacadeDataSet written = FacadeProxy::Call(Anna(), GetAppointmentDataRows, appointment);
    EXPECT_EQ(written->RecordCount(), 9) << "two contacts and one procedure for three patients";
    auto [attending, users] = FacadeProxy::Call(Anna(), GetAttendance, appointment);
    EXPECT_EQ(attending->RecordCount(), 1) << "data without attendance";
    for (const int patient : m_patients) {
        FacadeDataSet contacts = ContactsOf(patient);
        ASSERT_EQ(contacts->RecordCount(), 2);
        QList<int> terms = test::ColumnIds(*contacts, ContactFacade::Fields::kTermID);
        // The order in which the rows come back is not part of the test, so the ids are sorted
        // before they are compared.
        std::sort(terms.begin(), terms.end());
        EXPECT_EQ(terms, (QList<int>{0, 77})) << "a contact without term id has none";
        contacts->First();
        EXPECT_EQ(contacts->FieldByName(QStringLiteral("DataDate")).AsDateTime(), At(10, 30)) << "the casebook uses the time";
        FacadeDataSet measures = MeasuresOf(patient);
        ASSERT_EQ(measures->RecordCount(), 1);
        measures->First();
        EXPECT_TRUE(measures->FieldByName(MeasureFacade::Fields::kCode).IsNull());
        EXPECT_EQ(measures->FieldByName(MeasureFacade::Fields::kMeasureListId).AsInteger(), 5);
    }

    // A second form on the same appointment shows that the state is read from the database: two
    // contacts and one procedure make the 3 child rows.
    const std::unique_ptr<PresenceEdit> again = Open(appointment);
    EXPECT_EQ(Member(*again, 1).childCount(), 3) << "the rows written are listed under the patient";
    EXPECT_EQ(Member(*again, 1).checkState(PresenceEdit::MemberPresence), Qt::Checked);
}

TEST_P(GroupsPresenceTest, AWrittenRowIsPreviewedByItsModuleWhileThePaneIsOpen)
{
    const int appointment = AddAppointmentOfGroup(m_primary);
    // The contact is written directly through the facade, not through the form. Saving it with the
    // appointment id links the two, and that link makes it appear under the patient.
    FacadeDataSet rows = FacadeProxy::Call(Anna(), NewContactRows);
    rows->Append();
    rows->FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_norrby);
    rows->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    rows->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patients[0]);
    rows->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(At(10, 30));
    rows->FieldByName(ContactFacade::Fields::kName).SetAsString(QStringLiteral("Visit"));
    rows->Post();
    FacadeProxy::Call(Anna(), SaveContactRows, *rows, appointment);
    TZVKontaktData contacts(nullptr);
    contacts.SetParty(&m_party);
    // The contact module has to be in the container beside the group module, because it supplies
    // the preview of a contact row.
    m_container.modules = {m_module.get(), &contacts};

    const std::unique_ptr<PresenceEdit> edit = Open(appointment);
    TZVPreViewSlide& pane = edit->DataRowPreview();
    ASSERT_TRUE(pane.IsMiniMized()) << "minimised at start";
    QTreeWidget& members = *edit->findChild<QTreeWidget*>(QStringLiteral("cxMembers"));
    // The patient is searched by id since the contact belongs to m_patients[0], whose row may be
    // anywhere in the list.
    const QList<QTreeWidgetItem*> found = members.findItems(QString::number(m_patients[0]), Qt::MatchExactly,
                                                            PresenceEdit::MemberPatientId);
    ASSERT_EQ(found.size(), 1);
    QTreeWidgetItem* patient = found.first();
    ASSERT_EQ(patient->childCount(), 1);
    members.setCurrentItem(patient->child(0));
    EXPECT_EQ(pane.Content(), nullptr) << "nothing while minimised";
    // The row is already selected, so opening the pane alone must bring up its preview, and at
    // once, as no events are processed before the check.
    pane.Button()->SetMiniMized(false);
    auto* preview = qobject_cast<TfrmPreViewRich*>(pane.Content());
    ASSERT_NE(preview, nullptr) << "the contact module's preview";
    EXPECT_TRUE(preview->RichView()->toPlainText().contains(QStringLiteral("Visit")));
    members.setCurrentItem(patient);
    EXPECT_EQ(pane.Content(), nullptr) << "a participant row has none";

    TRegItem saved(QStringLiteral("saved"));
    edit->SaveLocalSettings(saved);
    // The text "0" stands for a pane that is not minimised.
    EXPECT_EQ(TZVCustomSettings(&saved).ReadString(QStringLiteral("PreView"), QString()), QStringLiteral("0"));
    const std::unique_ptr<PresenceEdit> next = Open(appointment);
    // A new form starts with the pane minimised, so finding it open afterwards proves that the
    // setting was applied.
    next->LoadLocalSettings(saved);
    EXPECT_FALSE(next->DataRowPreview().IsMiniMized()) << "the pane's state is kept";
}

TEST_P(GroupsPresenceTest, TheNamesTakeTheWidthTheCheckColumnsLeave)
{
    auto edit = Open(AddAppointmentOfGroup(m_primary));
    edit->resize(630, 480);
    edit->show();
    // The column widths are final only after the show and resize events have been handled.
    QCoreApplication::processEvents();
    const QTreeWidget& list = *edit->findChild<QTreeWidget*>(QStringLiteral("cxMembers"));
    const QHeaderView& header = *list.header();
    // The 2 pixels are tolerance, so a check column that took a share of the spare width would
    // fail.
    for (const int check : {PresenceEdit::MemberPresence, PresenceEdit::MemberData})
        EXPECT_LE(header.sectionSize(check), header.sectionSizeHint(check) + 2) << "a check column is as wide as its caption";
    int widestName = 0;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        widestName = std::max(widestName,
                              list.fontMetrics().horizontalAdvance(list.topLevelItem(row)->text(PresenceEdit::MemberName)));
    // The extra 16 pixels leave room for the picture in front of the name.
    EXPECT_GT(header.sectionSize(PresenceEdit::MemberName), widestName + 16) << "names and their pictures show whole";
}

TEST_P(GroupsPresenceTest, DeletingTheLastItemOfAKindRemovesItsHeading)
{
    const std::unique_ptr<PresenceEdit> edit = Open(AddAppointmentOfGroup(m_primary));
    edit->PutItem(PresenceEdit::kContactModule, {QStringLiteral("77"), QStringLiteral("Visit"), QString(), 0});
    edit->PutItem(PresenceEdit::kMeasureModule, {QStringLiteral("QB001"), QStringLiteral("Back exercises"), QString(), 5});
    QTreeWidget& data = Data(*edit);
    // The contact was put first, so its heading is at 0. Deleting its only item asks nothing,
    // which the count of one dialog call further down confirms.
    data.setCurrentItem(data.topLevelItem(0)->child(0));
    edit->DeleteItem();
    ASSERT_EQ(data.topLevelItemCount(), 1);
    EXPECT_EQ(data.topLevelItem(0)->text(0), QStringLiteral("Procedure"));

    edit->PutItem(PresenceEdit::kMeasureModule, {QStringLiteral("QB002"), QStringLiteral("Stretching"), QString(), 5});
    data.setCurrentItem(data.topLevelItem(0));
    // The answer has to be queued before DeleteItem, which shows the message and waits for the
    // reply. Only deleting a whole heading asks.
    m_dialogs.AnswerMessage(mrCancel);
    edit->DeleteItem();
    EXPECT_EQ(data.topLevelItem(0)->childCount(), 2) << "cancelled";
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("All Procedure-data will be deleted."));
    // The heading is still selected after the cancel, so the same call now removes both procedures
    // and the heading with them.
    m_dialogs.AnswerMessage(mrOk);
    edit->DeleteItem();
    EXPECT_EQ(data.topLevelItemCount(), 0);
}

// Each test runs once for each backend, so the SQL written here has to be valid on all of them.
INSTANTIATE_TEST_SUITE_P(Backends, GroupsPresenceTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
