/*
 * Checks SaveOneAppointment against the test database: each test fills an appointment and a plan
 * item, saves them and reads the stored rows back with plain SQL. SetUp prepares a context for new
 * bookings and a typed item from 9:00 to 9:20 on a Monday, which a test changes where it needs
 * another time or mode. The fixture is parameterised, so the tests run once for each backend.
 */
#include "AppointmentSaving.h"
#include "DataSetValue.h"
#include "DateUtils.h"
#include "ManualClock.h"
#include "PlannerIds.h"
#include "PlannerServerFixture.h"
#include "SPPlanItem.h"
#include "SqlQuery.h"
#include "ZVAppointments.h"
#include "ZVUnitsCache.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

const QDate kMonday(2026, 3, 2);

class AppointmentSavingTest : public test::PlannerServerTest {
protected:
    void SetUp() override
    {
        PlannerServerTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this return the
        // lines below would go on with a fixture that was not set up.
        if (IsSkipped())
            return;
        m_units = std::make_unique<TzvUnitsCache>(Anna());
        // The values follow the order of the fields in TAppointmentSaveContext: session, user,
        // units, edit mode, count, serial id, type description. A field inserted there shifts
        // them.
        m_context = {Anna(), m_anna, m_units.get(), false, 1, {}, [this](int codeId) {
                         return codeId == m_visit ? QStringLiteral("Visit") : QString();
                     }};
        m_item.SetUnitID(m_norrby);
        m_item.CodeID = m_visit;
        m_item.SetStartTime(DateTimeToOleDate(QDateTime(kMonday, QTime(9, 0))));
        m_item.SetEndTime(DateTimeToOleDate(QDateTime(kMonday, QTime(9, 20))));
    }

    TzvPlannerResource* Participant(int plannerId) { return m_units->FindResource(m_norrby, plannerId); }

    TZVPatient Patient(int id, const QString& name)
    {
        TZVPatient patient;
        patient.SetID(id);
        patient.SetName(name);
        return patient;
    }

    // Returns the first column of each row as text, which is why counts are compared with strings
    // such as "2". The queries have no ORDER BY, so the tests expect one row, equal rows or none.
    QStringList Stored(const QString& select)
    {
        SqlQuery query(Db(), select);
        query.Exec();
        QStringList rows;
        while (query.Next())
            rows << query.Value(0).toString();
        return rows;
    }

    test::ManualClock m_clock{QDateTime(kMonday, QTime(7, 0))};
    std::unique_ptr<TzvUnitsCache> m_units;
    TAppointmentSaveContext m_context;
    TSPPlanItem m_item;
    TzvAppointment m_appointment;
};

TEST_P(AppointmentSavingTest, ANewBookingWritesOneLinkedRowPerParticipantWithTheTypeAndPatient)
{
    m_appointment.AddResource(Participant(m_anna));
    m_appointment.AddResource(Participant(PlannerIdOfResource(m_room)));
    // Both item rows must carry this one id, which the SELECT DISTINCT below shows by returning a
    // single row.
    m_appointment.SetLinkID(NewGUIDText());
    m_appointment.AddPatient(Patient(m_karin, "Lund, Karin"));
    m_appointment.Why = "Cough";
    const QString id = SaveOneAppointment(m_context, m_appointment, m_item);
    // A GUID text in braces has 38 characters: 32 digits, 4 hyphens and 2 braces.
    EXPECT_EQ(id.size(), 38);
    EXPECT_EQ(Stored("SELECT description FROM tm_items"), QStringList({"Visit Lund, Karin", "Visit Lund, Karin"}));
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
    // The returned identifier is kept in the appointment so that the second save works on the
    // stored rows instead of on a new booking.
    m_appointment.ItemID = SaveOneAppointment(m_context, m_appointment, m_item);

    m_context.editMode = true;
    m_appointment.RemovePatientByID(m_olle);
    m_appointment.ClearDataRowLinks();
    // Replaces Anna by the room. The second save must therefore mark one stored row deleted and
    // add another, not just update.
    m_appointment.ClearResources();
    m_appointment.AddResource(Participant(PlannerIdOfResource(m_room)));
    SaveOneAppointment(m_context, m_appointment, m_item);
    EXPECT_EQ(Stored(QString("SELECT COUNT(*) FROM tm_items WHERE user_id = %1 AND deleted = TRUE").arg(m_anna)),
              QStringList({"1"}))
        << "the row stays, marked deleted";
    EXPECT_EQ(Stored(QString("SELECT COUNT(*) FROM tm_items WHERE tm_resource_id = %1 AND deleted = FALSE").arg(m_room)),
              QStringList({"1"}));
    EXPECT_EQ(Stored("SELECT DISTINCT patient_id FROM tm_item_patients"), QStringList({QString::number(m_karin)}));
    EXPECT_TRUE(Stored("SELECT data_row_id FROM tm_item_links").isEmpty());
}

TEST_P(AppointmentSavingTest, AllDayKeepsItsTextAndAnUnknownTypeIsNoType)
{
    m_appointment.AddResource(Participant(m_anna));
    m_item.SetAllDay(true);
    // The item still has the visit type, yet the expected description is the caption alone,
    // without "Visit" in front.
    m_item.SetCaption("Course day");
    m_item.SetStartTime(DateTimeToOleDate(QDateTime(kMonday, QTime(0, 0, 5))));
    m_item.SetEndTime(DateTimeToOleDate(QDateTime(kMonday, QTime(0, 0, 15))));
    SaveOneAppointment(m_context, m_appointment, m_item);
    EXPECT_EQ(Stored("SELECT description FROM tm_items"), QStringList({"Course day"}));

    // A separate appointment and item keep the all-day flag and caption set above out of this
    // second case.
    TzvAppointment typeless;
    typeless.AddResource(Participant(m_anna));
    typeless.AddPatient(Patient(m_karin, "Lund, Karin"));
    TSPPlanItem item;
    item.SetUnitID(m_norrby);
    // The typeDescription of SetUp returns an empty text for -1, which leads to "<No type>" in the
    // description and NULL in tm_code_id.
    item.CodeID = -1;
    item.SetStartTime(DateTimeToOleDate(QDateTime(kMonday, QTime(10, 0))));
    item.SetEndTime(DateTimeToOleDate(QDateTime(kMonday, QTime(10, 20))));
    const QString id = SaveOneAppointment(m_context, typeless, item);
    EXPECT_EQ(Stored(QString("SELECT description FROM tm_items WHERE tm_item_id = '%1'").arg(id)),
              QStringList({"<No type> Lund, Karin"}));
    EXPECT_EQ(Stored(QString("SELECT COUNT(*) FROM tm_items WHERE tm_item_id = '%1' AND tm_code_id IS NULL").arg(id)),
              QStringList({"1"}));
}

TEST_P(AppointmentSavingTest, AnActiveReminderGetsItsIdPhoneAndNotifyTime)
{
    m_appointment.AddResource(Participant(m_anna));
    TZVPatient karin = Patient(m_karin, "Lund, Karin");
    karin.mobilePhone = "+46 70 111";
    m_appointment.AddPatient(karin);
    // The appointment is on Thursday at 14:00 and the reminder is expected on Wednesday in the
    // hour from 11:00, so date and hour are checked apart.
    m_item.SetStartTime(DateTimeToOleDate(QDateTime(kMonday.addDays(3), QTime(14, 0))));
    m_item.SetEndTime(DateTimeToOleDate(QDateTime(kMonday.addDays(3), QTime(14, 20))));
    m_appointment.GetSMSReminderForPatient(*m_appointment.GetPatient(0))->Active = true;
    SaveOneAppointment(m_context, m_appointment, m_item);
    EXPECT_EQ(Stored("SELECT sms_phone_number FROM tm_item_patients"), QStringList({"+46 70 111"}));
    const QDateTime notify =
        FromWallClockMs(Stored("SELECT sms_notify_date FROM tm_item_patients").value(0).toLongLong());
    EXPECT_EQ(notify.date(), kMonday.addDays(2));
    EXPECT_EQ(notify.time().hour(), 11);
    // The stored id is compared with the one in the appointment object, so the save must also
    // leave the id in the reminder it was given.
    EXPECT_EQ(Stored("SELECT sms_reminder_id FROM tm_item_patients"),
              QStringList({m_appointment.FindSMSReminder(m_karin)->ReminderID}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AppointmentSavingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
