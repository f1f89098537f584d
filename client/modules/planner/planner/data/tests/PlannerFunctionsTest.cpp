/*
 * Checks the planner's text and time helpers, and then its appointment and waiting list functions
 * against a real database. The helper tests are plain calls; those for the SMS time set a manual
 * clock, because the result depends on the current time. The database tests run once for each
 * backend: they save through the functions under test, change the stored item and then read the
 * column directly with SQL. Anna is the usual caller, while Bo is a user who may not see her
 * appointment.
 */
#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "ModuleDataExchange.h"
#include "PlannerServerFixture.h"
#include "PlannerTextHelpers.h"
#include "Planner_ResourcesAndFunctions.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "TmClientFacade.h"
#include "TmWaitListFacade.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(FormatCallNameTest, TheMarkChoosesTheFirstGivenNameAndHowMany)
{
    const struct {
        QString name;
        QVariant nmark;
        QString shown;
    } cases[] = {
        {"Lund, Anna Maria Lena", "12", "Lund, Anna Maria"},
        {"Lund, Anna Maria Lena", "2", "Lund, Maria"},
        {"Lund, Anna Maria Lena", "1", "Lund, Anna"},
        {"Lund, Anna Maria", "13", "Lund, Anna Maria"},
        {"Lund, Anna Maria Lena", "23", "Lund, Maria Lena"},
        {"Lund, Anna Maria Lena", QVariant(), "Lund, Anna Maria Lena"},
        {"Lund Anna", "1", "Lund Anna"},
        {" Lund ,  Anna   Maria", " 2 ", "Lund, Maria"},
        {"Lund, Anna", "5", "Lund, Anna"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatCallName(c.name, c.nmark), c.shown) << c.name.toStdString() << " " << c.nmark.toString().toStdString();
}

TEST(TimeFormatTest, TheShortFormatDropsTheSecondsWithTheirSeparator)
{
    EXPECT_EQ(ShortTimeFormatOf("HH:mm:ss"), "HH:mm");
    EXPECT_EQ(ShortTimeFormatOf("h:mm:ss AP"), "h:mm AP");
    EXPECT_EQ(ShortTimeFormatOf("HH.mm"), "HH.mm");
    EXPECT_TRUE(Is24HourClock(QLocale(QLocale::Swedish, QLocale::Sweden)));
    EXPECT_FALSE(Is24HourClock(QLocale(QLocale::English, QLocale::UnitedStates)));
}

TEST(GetNodeXMLTest, AnExchangeDocumentReadsBackFromItsText)
{
    ModuleDataExchange::TXMLQorModuleDataExchange document = ModuleDataExchange::NewQorModuleDataExchange();
    document.SetSourceModuleID(116);
    // The letter outside ASCII shows that the text keeps its encoding on the way out and back.
    document.Appointment().Unit().SetName(QStringLiteral("Söderby"));
    const QString text = GetNodeXML(document.Node());
    EXPECT_TRUE(text.startsWith("<QorModuleDataExchange>")) << text.toStdString();
    ModuleDataExchange::TXMLQorModuleDataExchange back = ModuleDataExchange::GetQorModuleDataExchange(
        XmlDocument::ParseText(text));
    EXPECT_EQ(back.SourceModuleID(), 116);
    EXPECT_EQ(back.Appointment().Unit().Name(), "Söderby");
}

TEST(MinuteOfTheDayTest, SecondsDoNotCount)
{
    // 13 * 60 + 25 is 805; the 59 seconds are cut off, not rounded up.
    EXPECT_EQ(MinuteOfTheDay(QTime(13, 25, 59)), 13 * 60 + 25);
    EXPECT_EQ(MinuteOfTheDay(QTime(0, 0)), 0);
}

class SmsNotifyTimeTest : public ::testing::Test {
protected:
    test::ManualClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(23, 0))};
    QString m_message;
};

TEST_F(SmsNotifyTimeTest, TooLateForAnyReminderAsksAndGivesAnHourFromNow)
{
    const QDateTime start(QDate(2026, 3, 3), QTime(8, 30));
    // An hour after 23:00 crosses midnight, so the date has to move on to 3 March as well. The
    // message comes back through the reference argument and is how the caller learns that it must
    // ask the user.
    EXPECT_EQ(CalcSMSNotifyTime("Karin", m_message, 1, start), QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
    EXPECT_TRUE(m_message.contains("Karin"));
    EXPECT_TRUE(m_message.startsWith(" You can not send an SMS-message to "));
}

TEST_F(SmsNotifyTimeTest, TheReminderComesInTheElevenOClockHourOfItsDay)
{
    const QDateTime start(QDate(2026, 3, 5), QTime(14, 0));
    const QDateTime notify = CalcSMSNotifyTime("Karin", m_message, 1, start);
    EXPECT_EQ(notify.date(), QDate(2026, 3, 4));
    // One day before 5 March is 4 March. Only the hour is checked here; the minute within it is
    // left open.
    EXPECT_GE(notify.time(), QTime(11, 0));
    EXPECT_LE(notify.time(), QTime(11, 59));
    EXPECT_TRUE(m_message.isEmpty());
}

TEST_F(SmsNotifyTimeTest, ThePlannedTimeIsHeldBetweenTheEarliestAndTheLatest)
{
    // At 10:30 the earliest time is 11:30 today. The latest lies three hours before the start: a
    // start at 13:00 gives 10:00, and one at 14:30 gives 11:30. The third argument is the number
    // of days before, counted here from appointments on 5 March.
    m_clock.Set(QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
    // Planned 11:00 today is before an hour from now.
    EXPECT_EQ(CalcSMSNotifyTime("K", m_message, 1, QDateTime(QDate(2026, 3, 5), QTime(15, 0))),
              QDateTime(QDate(2026, 3, 4), QTime(11, 30)));
    // Planned 11:00 tomorrow is after the latest, 10:00 tomorrow.
    EXPECT_EQ(CalcSMSNotifyTime("K", m_message, 0, QDateTime(QDate(2026, 3, 5), QTime(13, 0))),
              QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    // Planned 11:00 tomorrow, the latest 11:30: the planned time itself.
    EXPECT_EQ(CalcSMSNotifyTime("K", m_message, 0, QDateTime(QDate(2026, 3, 5), QTime(14, 30))),
              QDateTime(QDate(2026, 3, 5), QTime(11, 0)));
    // All three calls share m_message, so this holds only if none of them asked.
    EXPECT_TRUE(m_message.isEmpty());
}

namespace tm = TmClientFacade;

class PlannerFunctionsTest : public test::PlannerServerTest {
protected:
    // A stored appointment of Anna at 09:00 on the fixture's Monday with Karin.
    QString Book(const QString& linkId = {}, int resourceId = 0)
    {
        // NewAppointment supplies the recordsets with their fields, which the code below fills.
        // Each appended row is posted before the save, since an unposted row is still only an
        // edit.
        PlannerTriple triple;
        NewAppointment(Anna(), triple);
        DataSet& items = triple.Items();
        items.Append();
        // 0 stands for no resource and books Anna. Only one of the two fields is set, so a
        // resource booking has no user.
        if (resourceId)
            items.FieldByName("TmResourceID").SetAsInteger(resourceId);
        else
            items.FieldByName("UserID").SetAsInteger(m_anna);
        if (!linkId.isEmpty())
            items.FieldByName("TmItemLinkID").SetAsString(linkId);
        items.FieldByName("AppStart").SetAsDateTime(m_start);
        // 1200 seconds make a visit from 09:00 to 09:20.
        items.FieldByName("AppStop").SetAsDateTime(m_start.addSecs(1200));
        items.FieldByName("Description").SetAsString("Visit");
        items.Post();
        triple.patients->Append();
        triple.patients->FieldByName("PatientID").SetAsInteger(m_karin);
        triple.patients->Post();
        return SaveAppointment(Anna(), items, *triple.patients, *triple.links);
    }

    QVariant Stored(const QString& column, const QString& itemId)
    {
        // A column name cannot be a bound parameter, so it goes into the SQL text; pass only fixed
        // names here. The query has no filter on deleted, so deleted items are found too.
        return SqlQuery(Db(), QStringLiteral("SELECT %1 FROM tm_items WHERE tm_item_id = :id").arg(column))
            .Bind("id", itemId)
            .ExecScalar();
    }

    const QDateTime m_start{QDate(2026, 3, 2), QTime(9, 0)};
    test::ManualClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(7, 0))};
};

TEST_P(PlannerFunctionsTest, AnAppointmentTheCallerCannotHaveGivesTheMessageAndNoRecordsets)
{
    const QString id = Book();
    PlannerTriple triple;
    ASSERT_TRUE(GetAppointment(Anna(), id, triple));
    EXPECT_EQ(triple.patients->RecordCount(), 1);
    EXPECT_EQ(GetAppointmentPatientID(Anna(), id), m_karin);

    test::ScriptedDialogs dialogs;
    for (int i = 0; i < 4; ++i)
        dialogs.AnswerMessage(ModalResult::mrOk);
    // triple still holds the recordsets from Anna's successful call, so the next check shows that
    // a refused call empties it.
    EXPECT_FALSE(GetAppointment(Bo(), id, triple));
    EXPECT_FALSE(triple.first || triple.patients || triple.links);
    EXPECT_FALSE(GetAppointmentVersion(Anna(), id, 7, triple));
    EXPECT_EQ(GetLinkedItems(Bo(), id), nullptr);
    EXPECT_THROW(GetAppointment(Anna(), "{not-a-guid}", triple), Exception);
    EXPECT_EQ(GetAppointmentPatientID(Anna(), "{00000000-0000-0000-0000-000000000000}"), -1) << "no such item";
    // Five calls fail to deliver an appointment but only four dialogs are expected, so one of them
    // reports its failure without a dialog.
    ASSERT_EQ(dialogs.Calls().size(), 4u);
    EXPECT_EQ(dialogs.Calls().front().text, "Appointment is not avalible");
    EXPECT_EQ(dialogs.Calls().front().type, MsgDlgType::mtError);
}

TEST_P(PlannerFunctionsTest, CancelTypeMinusOneIsStoredAsNullAndZeroAsZero)
{
    const QString id = Book();
    SetAppointmentCancelType(Anna(), id, 0);
    EXPECT_EQ(Stored("cancel_type", id), QVariant(0));
    SetAppointmentCancelType(Anna(), id, -1);
    EXPECT_TRUE(Stored("cancel_type", id).isNull());
    SetAppointmentArrived(Anna(), id, true);
    EXPECT_TRUE(Stored("arrived", id).toBool());
    DeleteAppointment(Anna(), id);
    EXPECT_TRUE(Stored("deleted", id).toBool());
    // Saving makes version 1, and each of the four changes adds one: two cancel types, the arrival
    // and the deletion.
    EXPECT_EQ(Stored("version", id).toInt(), 5);
}

TEST_P(PlannerFunctionsTest, LinkedFunctionsChangeEveryItemOfTheBooking)
{
    // Two items with a common link id form one booking, Anna's and the room's. Each linked call
    // below names only the link and must reach both.
    const QString link = NewGUIDText();
    const QString annas = Book(link);
    const QString rooms = Book(link, m_room);
    SetLinkedArrived(Anna(), link, true);
    SetLinkedCancelType(Anna(), link, 2);
    for (const QString& id : {annas, rooms}) {
        EXPECT_TRUE(Stored("arrived", id).toBool());
        EXPECT_EQ(Stored("cancel_type", id).toInt(), 2);
    }
    SetLinkedCancelType(Anna(), link, -1);
    EXPECT_TRUE(Stored("cancel_type", rooms).isNull());
    // The delete also takes the booking's patients and links, so they are read from one of its
    // items first.
    PlannerTriple first;
    ASSERT_TRUE(GetAppointment(Anna(), annas, first));
    DeleteLinkedItems(Anna(), link, *first.patients, *first.links);
    EXPECT_TRUE(Stored("deleted", annas).toBool());
    EXPECT_TRUE(Stored("deleted", rooms).toBool());
}

TEST_P(PlannerFunctionsTest, ThePlannerIdChoosesTheUserOrResourceVariant)
{
    Book({}, m_room);
    const QDateTime day(QDate(2026, 3, 2), QTime(0, 0));
    // PlannerIdOfResource turns a resource id into a planner id that cannot be confused with a
    // user id. The bare m_anna selects the user variant, which finds nothing because only the room
    // is booked.
    EXPECT_EQ(GetPlannerResourceItems(Anna(), PlannerIdOfResource(m_room), day, day)->RecordCount(), 1);
    EXPECT_TRUE(GetPlannerResourceItems(Anna(), m_anna, day, day)->IsEmpty());
    // Four slots of 30 minutes from minute 480 start at 08:00, 08:30, 09:00 and 09:30. The booking
    // from 09:00 to 09:20 takes the third, which leaves three.
    AddPeriod(m_norrby, m_room, true, day.date(), day.date(), 1, 0, {{m_visit, 0, 8 * 60, 30, 4}});
    auto free = GetPlannerResourceEmptySlots(Anna(), m_norrby, PlannerIdOfResource(m_room), day, day);
    EXPECT_EQ(free->RecordCount(), 3) << "09:00 is booked";
    EXPECT_EQ(GetPlannerResourceTemplatePeriods(Anna(), m_norrby, PlannerIdOfResource(m_room)).slotRows->RecordCount(), 1);
    EXPECT_TRUE(GetPlannerResourceTemplatePeriods(Anna(), m_norrby, m_anna).periods->IsEmpty());
    const QString reservation = ReserveTimeSlot(Anna(), m_norrby, PlannerIdOfResource(m_room), day, day.addSecs(600));
    EXPECT_TRUE(Stored("pending", reservation).toBool());
    EXPECT_TRUE(Stored("user_id", reservation).isNull());
    ReleaseReservation(Anna(), reservation);
    // Releasing sets pending back to null, not to false.
    EXPECT_TRUE(Stored("pending", reservation).isNull());
    EXPECT_TRUE(IsSMSReminderAvailable(Anna(), m_norrby));
}

TEST_P(PlannerFunctionsTest, AWaitingEntryMarkedBookedWithoutLinkStoresNull)
{
    SqlQuery(Db(), "INSERT INTO tm_wait_lists (unit_id, name) VALUES (:unit, 'List')").Bind("unit", m_norrby).Exec();
    PlannerTriple entry;
    NewWaitingEntry(Anna(), entry);
    entry.first->Append();
    entry.first->FieldByName("TmWaitListID")
        .SetAsInteger(SqlQuery(Db(), "SELECT MAX(tm_wait_list_id) FROM tm_wait_lists").ExecScalar().toInt());
    entry.first->Post();
    const QString id = SaveWaitingEntry(Anna(), *entry.first, *entry.patients, *entry.links);
    const QString item = Book();
    MarkWaitingEntryBooked(Anna(), id, item, "");
    PlannerTriple stored;
    // -1 asks for the current version, while a positive number asks for that one: 1 is the entry
    // as first saved, since marking it booked made a new version.
    GetWaitingEntry(Anna(), id, -1, stored);
    EXPECT_TRUE(stored.first->FieldByName("Booked").AsBoolean());
    EXPECT_EQ(stored.first->FieldByName("TmItemID").AsString(), item);
    EXPECT_TRUE(stored.first->FieldByName("TmItemLinkID").IsNull());
    GetWaitingEntry(Anna(), id, 1, stored);
    EXPECT_FALSE(stored.first->FieldByName("Booked").AsBoolean()) << "version 1 is the entry before booking";
    DeleteWaitingEntry(Anna(), id);
    // Deleting only marks the entry, so it can still be read, with Deleted set.
    GetWaitingEntry(Anna(), id, -1, stored);
    EXPECT_TRUE(stored.first->FieldByName("Deleted").AsBoolean());
}

// Without this the TEST_P tests above would have no parameter and would not run. BackendParamName
// puts the backend into each test's name.
INSTANTIATE_TEST_SUITE_P(Backends, PlannerFunctionsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
