/*
 * Checks what saving appointments writes to the database and what it reports back. The first
 * fixture passes one appointment and one plan item to SaveOneAppointment; the second builds on it
 * with a set of appointments whose plan items lie in a planner source, and saves them through
 * SaveBooking. Both read the results back with plain SQL, so the stored rows themselves are
 * checked. The tests run against each backend the server fixture lists.
 */
#include "AppointmentSaving.h"
#include "DataSetValue.h"
#include "DateUtils.h"
#include "ManualClock.h"
#include "PlannerIds.h"
#include "PlannerServerFixture.h"
#include "Planner_ResourcesAndFunctions.h"
#include "SPPlanItem.h"
#include "SqlQuery.h"
#include "ZVAppointments.h"
#include "ModuleDataExchange.h"
#include "ScriptedDialogs.h"
#include "XmlDocument.h"
#include "ZVPlanners.h"
#include "ZVUnitsCache.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::kMonday;

// Prepares a context acting as Anna and a plan item on Monday from 9:00 to 9:20 with the visit
// code. Tests add participants and patients to m_appointment and then save.
class AppointmentSavingTest : public test::PlannerServerTest {
protected:
    void SetUp() override
    {
        PlannerServerTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before the session is used.
        if (IsSkipped())
            return;
        m_units = std::make_unique<TzvUnitsCache>(Anna());
        // The context keeps a plain pointer to m_units, so the cache is created first. The lambda
        // names one code, "Visit", and returns an empty text for any other.
        m_context = {Anna(), m_anna, m_units.get(), false, 1, {}, [this](int codeId) {
                         return codeId == m_visit ? QStringLiteral("Visit") : QString();
                     }};
        m_item.SetUnitID(m_norrby);
        m_item.CodeID = m_visit;
        m_item.SetStartTime(DateTimeToOleDate(QDateTime(kMonday, QTime(9, 0))));
        m_item.SetEndTime(DateTimeToOleDate(QDateTime(kMonday, QTime(9, 20))));
    }

    // Takes a planner id: a user id as it is, a room's id only after PlannerIdOfResource. An
    // unknown id gives nullptr.
    TzvPlannerResource* Participant(int plannerId) { return m_units->FindResource(m_norrby, plannerId); }

    TZVPatient Patient(int id, const QString& name)
    {
        TZVPatient patient;
        patient.SetID(id);
        patient.SetName(name);
        return patient;
    }

    // Anna with Karin (and her mobile number) on Thursday at 14:00.
    void BookKarinOnThursday(const QString& mobile)
    {
        m_appointment.AddResource(Participant(m_anna));
        TZVPatient karin = Patient(m_karin, "Lund, Karin");
        karin.mobilePhone = mobile;
        m_appointment.AddPatient(karin);
        // Three days after Monday, which leaves room for a reminder on the Wednesday.
        m_item.SetStartTime(DateTimeToOleDate(QDateTime(kMonday.addDays(3), QTime(14, 0))));
        m_item.SetEndTime(DateTimeToOleDate(QDateTime(kMonday.addDays(3), QTime(14, 20))));
    }

    // Returns the first column of each row as text, so queries select one column and counts are
    // compared as strings such as "2".
    QStringList Stored(const QString& select)
    {
        SqlQuery query(Db(), select);
        query.Exec();
        QStringList rows;
        while (query.Next())
            rows << query.Value(0).toString();
        return rows;
    }

    // Starts two hours before the default item and ahead of the Wednesday reminder time.
    test::ManualClock m_clock{QDateTime(kMonday, QTime(7, 0))};
    std::unique_ptr<TzvUnitsCache> m_units;
    TAppointmentSaveContext m_context;
    TSPPlanItem m_item;
    TzvAppointment m_appointment;
};

TEST_P(AppointmentSavingTest, ANewBookingWritesOneLinkedRowPerParticipantWithTheTypeAndPatient)
{
    m_appointment.AddResource(Participant(m_anna));
    // The units cache files a room under its planner id; the bare server id would be looked up as
    // a user's.
    m_appointment.AddResource(Participant(PlannerIdOfResource(m_room)));
    m_appointment.SetLinkID(NewGUIDText());
    m_appointment.AddPatient(Patient(m_karin, "Lund, Karin"));
    m_appointment.Why = "Cough";
    const QString id = SaveOneAppointment(m_context, m_appointment, m_item);
    // A GUID's text has 36 characters with its hyphens, 38 with the braces.
    EXPECT_EQ(id.size(), 38);
    // One row for Anna and one for the room, both with the type name, a blank and the patient's
    // name.
    EXPECT_EQ(Stored("SELECT description FROM tm_items"), QStringList({"Visit Lund, Karin", "Visit Lund, Karin"}));
    // DISTINCT folds the two rows into one value only if they share the link id.
    EXPECT_EQ(Stored("SELECT DISTINCT tm_item_link_id FROM tm_items"), QStringList({m_appointment.LinkID()}));
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM tm_item_patients"), QStringList({"2"})) << "one per item";
    EXPECT_EQ(Stored("SELECT sms_reminder_id FROM tm_item_patients WHERE sms_reminder_id IS NOT NULL"), QStringList())
        << "an inactive reminder is not stored";
}

TEST_P(AppointmentSavingTest, EditingMarksARemovedParticipantDeletedAndDropsRemovedPatientsAndLinks)
{
    m_appointment.AddResource(Participant(m_anna));
    for (int patient : {m_karin, m_olle})
        m_appointment.AddPatient(Patient(patient, "P"));
    for (int row : {5, 6, 7}) {
        TZVDataRowLink link;
        link.DataRowID = row;
        link.ModuleID = TModuleID::miBookMemo;
        m_appointment.AddDataRowLink(link);
    }
    // Keeping the returned id makes the second save address this appointment instead of a new one.
    m_appointment.ItemID = SaveOneAppointment(m_context, m_appointment, m_item);

    m_context.editMode = true;
    m_appointment.RemovePatientByID(m_olle);
    m_appointment.ClearDataRowLinks();
    // Replaces the participants: Anna goes out and the room comes in, so one save covers both a
    // removal and an addition.
    m_appointment.ClearResources();
    m_appointment.AddResource(Participant(PlannerIdOfResource(m_room)));
    SaveOneAppointment(m_context, m_appointment, m_item);
    EXPECT_EQ(Stored(QString("SELECT COUNT(*) FROM tm_items WHERE user_id = %1 AND deleted = TRUE").arg(m_anna)),
              QStringList({"1"}))
        << "the row stays, marked deleted";
    EXPECT_EQ(Stored(QString("SELECT COUNT(*) FROM tm_items WHERE tm_resource_id = %1 AND deleted = FALSE").arg(m_room)),
              QStringList({"1"}));
    // Only Karin may remain, on whichever item rows still have patients; DISTINCT makes the number
    // of those rows irrelevant.
    EXPECT_EQ(Stored("SELECT DISTINCT patient_id FROM tm_item_patients"), QStringList({QString::number(m_karin)}));
    EXPECT_TRUE(Stored("SELECT data_row_id FROM tm_item_links").isEmpty());
}

TEST_P(AppointmentSavingTest, AllDayKeepsItsTextAndAnUnknownTypeIsNoType)
{
    m_appointment.AddResource(Participant(m_anna));
    m_item.SetAllDay(true);
    m_item.SetCaption("Course day");
    // Seconds 5 and 15 lie within the limits of 6 and 16 that mark all-day times.
    m_item.SetStartTime(DateTimeToOleDate(QDateTime(kMonday, QTime(0, 0, 5))));
    m_item.SetEndTime(DateTimeToOleDate(QDateTime(kMonday, QTime(0, 0, 15))));
    SaveOneAppointment(m_context, m_appointment, m_item);
    // The item still has the visit code, yet its caption is stored without "Visit" in front.
    EXPECT_EQ(Stored("SELECT description FROM tm_items"), QStringList({"Course day"}));

    // The type, a blank and the patient text.
    const struct {
        // Nullptr means no patient; the description then ends with the blank after the type.
        const char* patient;
        int hour;
        const char* description;
    } typeless[] = {{"Lund, Karin", 10, "<No type> Lund, Karin"}, {nullptr, 11, "<No type> "}};
    // Each case books its own hour, 10 or 11, so the two do not overlap each other.
    for (const auto& c : typeless) {
        TzvAppointment appointment;
        appointment.AddResource(Participant(m_anna));
        if (c.patient)
            appointment.AddPatient(Patient(m_karin, c.patient));
        TSPPlanItem item;
        item.SetUnitID(m_norrby);
        // No type: the row must store NULL as its code, and the text must begin with "<No type>".
        item.CodeID = -1;
        item.SetStartTime(DateTimeToOleDate(QDateTime(kMonday, QTime(c.hour, 0))));
        item.SetEndTime(DateTimeToOleDate(QDateTime(kMonday, QTime(c.hour, 20))));
        const QString id = SaveOneAppointment(m_context, appointment, item);
        // Selects by id, because rows of the earlier saves are still in the table.
        EXPECT_EQ(Stored(QString("SELECT description FROM tm_items WHERE tm_item_id = '%1'").arg(id)),
                  QStringList({c.description}));
        EXPECT_EQ(Stored(QString("SELECT COUNT(*) FROM tm_items WHERE tm_item_id = '%1' AND tm_code_id IS NULL").arg(id)),
                  QStringList({"1"}));
    }
}

TEST_P(AppointmentSavingTest, AnActiveReminderGetsItsIdPhoneAndNotifyTime)
{
    BookKarinOnThursday("+46 70 111");
    // Karin is the only patient, so index 0 is hers. The reminder must be active before the save
    // for an id to be stored.
    m_appointment.GetSMSReminderForPatient(*m_appointment.GetPatient(0))->Active = true;
    SaveOneAppointment(m_context, m_appointment, m_item);
    EXPECT_EQ(Stored("SELECT sms_phone_number FROM tm_item_patients"), QStringList({"+46 70 111"}));
    // The column holds wall-clock milliseconds. With no row, value(0) gives an empty text and the
    // time becomes 0, so the checks below fail without a crash.
    const QDateTime notify = FromWallClockMs(Stored("SELECT sms_notify_date FROM tm_item_patients").value(0).toLongLong());
    // An appointment on Thursday at 14:00 is announced on Wednesday in the hour from 11:00.
    EXPECT_EQ(notify.date(), kMonday.addDays(2));
    EXPECT_EQ(notify.time().hour(), 11);
    // The stored id must be the one the appointment's own reminder holds.
    EXPECT_EQ(Stored("SELECT sms_reminder_id FROM tm_item_patients"),
              QStringList({m_appointment.FindSMSReminder(m_karin)->ReminderID}));
}

TEST_P(AppointmentSavingTest, AReminderNotToBeSentKeepsTheNumberAndTimeWithoutAnId)
{
    BookKarinOnThursday("+46 70 222");
    // The same booking as in the test before, but its reminder is left inactive.
    SaveOneAppointment(m_context, m_appointment, m_item);
    EXPECT_EQ(Stored("SELECT sms_phone_number FROM tm_item_patients"), QStringList({"+46 70 222"}));
    // NULL is tested in SQL, since Stored would return it as an empty text.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM tm_item_patients WHERE sms_reminder_id IS NULL AND sms_notify_date IS NOT NULL"),
              QStringList({"1"}));
}

// A booking of the edit frame: its appointments with their plan items in a private source.
class BookingSaveTest : public AppointmentSavingTest {
protected:
    void SetUp() override
    {
        AppointmentSavingTest::SetUp();
        if (IsSkipped())
            return;
        m_source = std::make_unique<TZVPlannerSource>(Anna());
        m_shared = std::make_unique<TZVPlannerSource>(Anna());
        // The booking has its own copy of the context, so tests switch edit mode on
        // m_booking.context, not on m_context.
        m_booking.context = m_context;
        m_booking.appointments = &m_appointments;
        m_booking.source = m_source.get();
        m_booking.sharedSource = m_shared.get();
        // Notes the id and then really deletes, so a test can check both which ids were passed and
        // how many rows are left.
        m_booking.deleteStored = [this](const QString& id) {
            m_deleted << id;
            DeleteAppointment(Anna(), id);
        };
        // Must come before AddAppointment, which copies the serial id into each plan item.
        m_appointments.SetSerialID(NewGUIDText());
    }

    // An appointment of Anna at the hour of the day after Monday, with Karin.
    TzvAppointment* AddAppointment(int day, int hour, const QString& itemId = {})
    {
        TzvAppointment* appointment = m_appointments.Add();
        // Without an id the appointment gets "New" and a GUID, which marks it as not stored yet.
        appointment->ItemID = itemId.isEmpty() ? QStringLiteral("New") + NewGUIDText() : itemId;
        appointment->AddResource(Participant(m_anna));
        appointment->AddPatient(Patient(m_karin, "Lund, Karin"));
        TSPPlanItem* item = m_source->NewItem();
        // The shared id is what ties the plan item to its appointment.
        item->ItemID = appointment->ItemID;
        item->SerialID = m_appointments.SerialID();
        item->SetUnitID(m_norrby);
        // A user's planner id equals the user id, so m_anna serves here and for Participant.
        item->SetResourceID(m_anna);
        item->CodeID = m_visit;
        // Day 1 is Tuesday, day 3 Thursday; each appointment lasts half an hour.
        item->SetStartTime(DateTimeToOleDate(QDateTime(kMonday.addDays(day), QTime(hour, 0))));
        item->SetEndTime(DateTimeToOleDate(QDateTime(kMonday.addDays(day), QTime(hour, 30))));
        return appointment;
    }

    // Each save starts with a new exchange document, so repeated saves in one test do not share
    // one.
    TAppointmentBookingResult Save() { return SaveBooking(m_booking, ModuleDataExchange::NewQorModuleDataExchange()); }

    // Leaves out rows that are only marked deleted.
    int StoredCount() { return Stored("SELECT COUNT(*) FROM tm_items WHERE deleted = FALSE").value(0).toInt(); }

    std::unique_ptr<TZVPlannerSource> m_source;
    std::unique_ptr<TZVPlannerSource> m_shared;
    TzvAppointments m_appointments;
    // Holds plain pointers to the sources and appointments above; declared after them, it is
    // destroyed before them.
    TAppointmentBooking m_booking;
    QStringList m_deleted;
};

TEST_P(BookingSaveTest, ANewBookingIsDescribedWithTheServersIdAndTheRequestEchoed)
{
    AddAppointment(1, 9);
    m_booking.requestIdent = QStringLiteral("{WAITING-ENTRY}");
    m_booking.requestModuleId = 128;
    m_booking.why = QStringLiteral("Cough");
    const TAppointmentBookingResult result = Save();
    ASSERT_TRUE(result.saved);
    // A new booking is reported by the document, a changed one by the update text.
    EXPECT_TRUE(result.updateText.isEmpty());
    // Read after the save, which has replaced the "New" id with the server's.
    const QString serverId = m_appointments.GetAppointment(0)->ItemID;
    EXPECT_TRUE(IsPlannerIdentifier(serverId));
    EXPECT_FALSE(serverId.contains("New"));
    // Parses the document from its text, as a receiver would, so the checks cover what was
    // actually written.
    auto document = ModuleDataExchange::GetQorModuleDataExchange(XmlDocument::Parse(result.newBookingDocument.toUtf8()));
    EXPECT_EQ(document.SourceModuleID(), 116);
    EXPECT_EQ(document.RequestModuleID(), 128);
    EXPECT_EQ(document.RequestIdent(), "{WAITING-ENTRY}");
    auto appointment = document.Appointment();
    EXPECT_EQ(appointment.PrimaryAppointmentID(), serverId);
    // A single appointment is not part of a series and has no sequence id.
    EXPECT_EQ(appointment.SequenceID(), QString());
    auto detail = appointment.AppointmentDetail().Items(0);
    EXPECT_EQ(detail.ID(), serverId);
    EXPECT_EQ(detail.Cause(), "Cough");
    EXPECT_EQ(detail.SelectedResource().ID(), m_anna);
    EXPECT_EQ(detail.Patient().Items(0).ID(), m_karin);
    EXPECT_EQ(XMLDateTimeToDateTime(detail.StartTime()), QDateTime(kMonday.addDays(1), QTime(9, 0)));
}

TEST_P(BookingSaveTest, ChangedBookingsPostTheirIdsWithoutSeparator)
{
    // A single appointment, stored first, then edited.
    AddAppointment(1, 9);
    ASSERT_TRUE(Save().saved);
    const QString single = m_appointments.GetAppointment(0)->ItemID;
    m_booking.context.editMode = true;
    // The same appointment is saved again in edit mode, so its id must not change.
    EXPECT_EQ(Save().updateText, "Update;APPOINTMENT_GUID;" + single);

    // Two dates added to it make a series of three.
    AddAppointment(2, 9);
    AddAppointment(3, 9);
    const TAppointmentBookingResult result = Save();
    QString ids;
    // Collected after the save, when the plan items carry the server's ids, and in the order of
    // the source.
    for (const TSPPlanItem* item : m_source->Items())
        ids += item->ItemID;
    EXPECT_EQ(result.updateText, "Update;APPOINTMENT_GUID;" + ids);
    // Three ids of 38 characters make 114, which leaves no room for a separator.
    EXPECT_EQ(ids.size(), 3 * 38);
    // Gives 1 when rows carry the serial id and 0 when none does.
    EXPECT_EQ(Stored(QString("SELECT COUNT(DISTINCT tm_item_serial_id) FROM tm_items WHERE tm_item_serial_id = '%1'")
                         .arg(m_appointments.SerialID())),
              QStringList({"1"}));
}

TEST_P(BookingSaveTest, RemovedAppointmentsAreDeletedWhenStoredAndDroppedWhenNew)
{
    AddAppointment(1, 9);
    AddAppointment(2, 9);
    ASSERT_TRUE(Save().saved);
    const QString stored = m_appointments.GetAppointment(0)->ItemID;
    TzvAppointment* unsaved = AddAppointment(3, 9);
    // Copied before the save, because the save drops the removed appointment and the pointer must
    // not be used after it.
    const QString unsavedId = unsaved->ItemID;
    m_appointments.GetAppointment(0)->Removed = true;
    unsaved->Removed = true;
    m_booking.context.editMode = true;
    ASSERT_TRUE(Save().saved);
    // Only the stored appointment reaches deleteStored; the new one has no row to delete.
    EXPECT_EQ(m_deleted, QStringList({stored}));
    // Two rows were stored and one of them was deleted.
    EXPECT_EQ(StoredCount(), 1);
    EXPECT_TRUE(unsavedId.startsWith("New"));
}

TEST_P(BookingSaveTest, ADoubleBookingAsksAndCancelWritesNothing)
{
    AddAppointment(1, 9);
    ASSERT_TRUE(Save().saved);
    // Emptying the set and the source makes the next appointment a separate booking at the same
    // time, not an edit of the first. The booking's pointers stay valid, since both objects are
    // emptied in place.
    m_appointments = {};
    m_source->ClearAll();
    AddAppointment(1, 9);
    test::ScriptedDialogs dialogs;
    // The answer has to be queued before the save that asks the question.
    dialogs.AnswerMessage(ModalResult::mrCancel);
    EXPECT_FALSE(Save().saved);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_TRUE(dialogs.Calls()[0].text.contains("overlapping with another appointment for user/resource"));
    EXPECT_EQ(StoredCount(), 1);

    // Cancel left the appointment in the set, so the same one is saved again and OK stores it
    // beside the first.
    dialogs.AnswerMessage(ModalResult::mrOk);
    EXPECT_TRUE(Save().saved);
    EXPECT_EQ(StoredCount(), 2);
}

// A TEST_P belongs to the suite it names and is not inherited, so each fixture needs its own
// instantiation for its tests to run.
INSTANTIATE_TEST_SUITE_P(Backends, BookingSaveTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

INSTANTIATE_TEST_SUITE_P(Backends, AppointmentSavingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
