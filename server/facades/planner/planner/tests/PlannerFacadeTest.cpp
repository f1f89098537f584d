/*
 * Calls the planner's facades from end to end, through FacadeProxy, against a test server with
 * known units, users and patients, once per database backend. Anna and Berit belong to Norrby, Bo
 * to Söderby; Kontor is a unit of Anna's without a planner. The tests write through the facade,
 * read back as several users and compare error codes by CodeOf. Direct SQL through Db() sets up
 * states, such as a cancelled item or an ended session, and shows what a refused call left in the
 * tables.
 */
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "PlannerServerFixture.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"
#include "Tickets.h"
#include "TmClientFacade.h"
#include "TmTemplateAdminFacade.h"
#include "TmWaitListFacade.h"
#include "UserListFacade.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace tm = TmClientFacade;
namespace templates = TmTemplateAdminFacade;
namespace waiting = TmWaitListFacade;
namespace userlist = UserListFacade;

using test::CodeOf;
using test::ColumnTexts;
using test::kMonday;
using test::kMorning;

// Adds to the server fixture a short way to describe a booking and to store it by the calls a
// client makes, so that a test states just what matters to it.
class PlannerFacadeTest : public test::PlannerServerTest {
protected:
    // A 0 id or an empty text means that the field is left unset, and the server then sees null.
    // The other fields are written for every booking.
    struct Booking {
        // May stay 0: Save passes the session's unit along with the rows, and the first test reads
        // that unit back from the stored item.
        int unitId = 0;
        // An item belongs to a user or to a resource; giving both is refused with 341.
        int userId = 0;
        int resourceId = 0;
        QDateTime start;
        int minutes = 20;
        QString description = QStringLiteral("Visit");
        bool isPrivate = false;
        QList<int> patients;
        // The id of an item already stored, to overwrite it, or of a reservation, to turn it into
        // an appointment.
        QString itemId;
        QString linkId;
        QString serialId;
    };

    // Writes the booking through NewAppointment and SaveAppointment; the stored id.
    QString Save(const FacadeSession& session, const Booking& booking)
    {
        // The server hands out the three datasets empty but with their fields, so the rows are
        // added to the structure it expects back.
        auto [items, patients, links] = FacadeProxy::Call(session, tm::NewAppointment);
        AddItemRow(*items, booking);
        for (int patient : booking.patients) {
            patients->Append();
            patients->FieldByName("PatientID").SetAsInteger(patient);
            patients->Post();
        }
        // Every booking saved this way has one link. Tests rely on it: they read back 77 as its
        // data row and 1 as the item's DataRowCount.
        links->Append();
        links->FieldByName("DataRowID").SetAsInteger(77);
        links->FieldByName("ModuleID").SetAsInteger(5);
        links->Post();
        return FacadeProxy::Call(session, tm::SaveAppointment, *items, *patients, *links, session.unitId);
    }

    // Works on any items dataset with these fields, so a test can put several rows into one save
    // or use a dataset with changed field definitions.
    static void AddItemRow(DataSet& items, const Booking& booking)
    {
        items.Append();
        if (!booking.itemId.isEmpty())
            items.FieldByName("TmItemID").SetAsString(booking.itemId);
        if (booking.unitId)
            items.FieldByName("UnitID").SetAsInteger(booking.unitId);
        if (booking.userId)
            items.FieldByName("UserID").SetAsInteger(booking.userId);
        if (booking.resourceId)
            items.FieldByName("TmResourceID").SetAsInteger(booking.resourceId);
        if (!booking.linkId.isEmpty())
            items.FieldByName("TmItemLinkID").SetAsString(booking.linkId);
        if (!booking.serialId.isEmpty())
            items.FieldByName("TmItemSerialID").SetAsString(booking.serialId);
        items.FieldByName("AppStart").SetAsDateTime(booking.start);
        // The end is reckoned in seconds: 09:00 and the default 20 minutes add 1200 and give
        // 09:20. A negative number of minutes gives an end before the start, which one test uses.
        items.FieldByName("AppStop").SetAsDateTime(booking.start.addSecs(booking.minutes * 60));
        items.FieldByName("Description").SetAsString(booking.description);
        items.FieldByName("Why").SetAsString(QStringLiteral("Reason"));
        items.FieldByName("Private").SetAsBoolean(booking.isPrivate);
        items.Post();
    }

    // A valid booking for Anna with Karin as the patient, on the test Monday. Tests take it as
    // their base and change single fields.
    Booking AnnaAt(int hour, int minute = 0) const
    {
        Booking booking;
        booking.userId = m_anna;
        booking.start = QDateTime(kMonday, QTime(hour, minute));
        booking.patients = {m_karin};
        return booking;
    }

    // The tests' time begins at kMorning, and a test that depends on the passing of time moves it
    // with Set.
    test::ManualClock m_clock{kMorning};
};

// Saves an appointment twice and reads both versions. The second save must add version 2 with its
// own patients and leave version 1, with its two, as it was.
TEST_P(PlannerFacadeTest, AnAppointmentIsStoredWithItsPatientsAndLinksAndEachSaveIsAVersion)
{
    Booking booking = AnnaAt(9);
    booking.patients = {m_karin, m_olle};
    const QString id = Save(Anna(), booking);
    // A GUID in braces: 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    ASSERT_EQ(id.size(), 38);

    auto [items, patients, links] = FacadeProxy::Call(Anna(), tm::GetAppointment, id);
    ASSERT_EQ(items->RecordCount(), 1);
    EXPECT_EQ(items->FieldByName("UnitID").AsInteger(), m_norrby);
    EXPECT_EQ(items->FieldByName("AppStart").AsDateTime(), booking.start);
    // AddItemRow leaves the resource unset for a user's booking, and it has to come back as null,
    // not as 0.
    EXPECT_TRUE(items->FieldByName("TmResourceID").IsNull());
    // The patients come in the order in which they were added; by name, Ek would stand before
    // Lund.
    EXPECT_EQ(ColumnTexts(*patients, "PatientName"), QStringList({"Lund, Karin", "Ek, Olle"}));
    EXPECT_EQ(ColumnTexts(*links, "DataRowID"), QStringList({"77"}));

    // Edits the row as it was read, which still carries its TmItemID. That makes the save a change
    // to the same appointment, so the same id is returned.
    items->First();
    items->Edit();
    items->FieldByName("Description").SetAsString("Changed");
    // A cancel type of 0 is a value of its own, different from the null of an appointment that is
    // not cancelled.
    items->FieldByName("CancelType").SetAsInteger(0);
    items->Post();
    // The last patient is Olle, so version 2 has Karin alone.
    patients->Last();
    patients->Delete();
    EXPECT_EQ(FacadeProxy::Call(Anna(), tm::SaveAppointment, *items, *patients, *links, m_norrby), id);

    auto [first, firstPatients, firstLinks] = FacadeProxy::Call(Anna(), tm::GetAppointmentVersion, id, 1);
    EXPECT_EQ(first->FieldByName("Description").AsString(), "Visit");
    EXPECT_EQ(firstPatients->RecordCount(), 2);
    auto [second, secondPatients, secondLinks] = FacadeProxy::Call(Anna(), tm::GetAppointmentVersion, id, 2);
    EXPECT_EQ(second->FieldByName("Description").AsString(), "Changed");
    EXPECT_EQ(second->FieldByName("CancelType").AsInteger(), 0);
    EXPECT_EQ(ColumnTexts(*secondPatients, "PatientID"), QStringList({QString::number(m_karin)}));
    // Two saves made versions 1 and 2, so 3 is the first number that does not exist.
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), tm::GetAppointmentVersion, id, 3); }), 102);
}

// Tells apart the reasons for not getting an appointment: no right to it, an unknown id, an item
// that is a reservation and a text that is no id.
TEST_P(PlannerFacadeTest, ReadingAnAppointmentIsRefusedAsTheCallerMayNotSeeIt)
{
    const QString open = Save(Anna(), AnnaAt(9));
    Booking privateBooking = AnnaAt(10);
    privateBooking.isPrivate = true;
    const QString privateId = Save(Anna(), privateBooking);
    // The arguments are unit, user, resource and the two times; the 0 says that the time is the
    // user's and not a resource's.
    const QString reservation = FacadeProxy::Call(Anna(), tm::ReserveTimeSlot, m_norrby, m_anna, 0, kMorning.addSecs(3600),
                                                  kMorning.addSecs(7200));
    // Each case differs in who asks or for what. A well-formed id that is not stored gives 101,
    // while a text that is no GUID gives 346.
    const struct {
        FacadeSession session;
        QString id;
        int code;
    } cases[] = {
        {Bo(), open, 116},                                       // another unit's appointment
        {Berit(), privateId, 116},                               // another user's private one
        {Anna(), "{00000000-0000-0000-0000-000000000001}", 101}, // unknown
        {Anna(), reservation, 103},                              // a reservation is no appointment
        {Anna(), "not a guid", 346},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(c.session, tm::GetAppointment, c.id); }), c.code) << c.id.toStdString();
    // The counterpart of the refusals: Anna may read her private appointment, and Berit may read
    // Anna's open one. Berit's 116 above is thus due to the private mark and not to the unit.
    EXPECT_NO_THROW(FacadeProxy::Call(Anna(), tm::GetAppointment, privateId));
    EXPECT_NO_THROW(FacadeProxy::Call(Berit(), tm::GetAppointment, open));
}

// Goes through the refusals of a save, then through saving over an item that already exists, where
// the rights to the stored item count as well.
TEST_P(PlannerFacadeTest, SavingIsRefusedOutsideTheCallersPlannerUnitsAndForBadTimes)
{
    // Starts from a valid booking and applies one change, so that the code can be put down to that
    // change.
    const auto booking = [&](auto change) {
        Booking b = AnnaAt(9);
        change(b);
        return b;
    };
    const struct {
        const char* what;
        Booking booking;
        int code;
    } cases[] = {
        {"a unit without a planner", booking([&](Booking& b) { b.unitId = m_kontor; }), 340},
        {"a unit the caller is not in", booking([&](Booking& b) {
             // Unit and user are changed together. With Anna still as the user, the booking would
             // also have a user from another unit, which has a code of its own.
             b.unitId = m_soderby;
             b.userId = m_bo;
         }),
         244},
        {"a user of another unit", booking([&](Booking& b) { b.userId = m_bo; }), 341},
        {"a resource of another unit", booking([&](Booking& b) {
             // The user is cleared, because a user and a resource together give 341 as well, and
             // the case would pass for the wrong reason.
             b.userId = 0;
             b.resourceId = m_lab;
         }),
         341},
        {"a user and a resource", booking([&](Booking& b) { b.resourceId = m_room; }), 341},
        {"an end before the start", booking([&](Booking& b) { b.minutes = -5; }), 342},
        {"a malformed link id", booking([&](Booking& b) { b.linkId = "link"; }), 346},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeOf([&] { Save(Anna(), c.booking); }), c.code) << c.what;
    // Counts the table itself: a refused save must not leave a row behind.
    EXPECT_EQ(SqlQuery(Db(), "SELECT COUNT(*) FROM tm_items").ExecScalar().toInt(), 0);
    const QString stored = Save(Anna(), AnnaAt(9));
    // Bo books himself in his own unit, which is allowed as such. What makes the save fail is the
    // id, which belongs to an item of Norrby, so the stored row has to be checked besides the new
    // one.
    Booking overwrite = AnnaAt(11);
    overwrite.itemId = stored;
    overwrite.userId = m_bo;
    overwrite.unitId = m_soderby;
    EXPECT_EQ(CodeOf([&] { Save(Bo(), overwrite); }), 116) << "Bo may not change Norrby's appointment";

    Booking onReservation = AnnaAt(12);
    // The reservation starts and ends at the same moment, which the server accepts.
    onReservation.itemId = FacadeProxy::Call(Anna(), tm::ReserveTimeSlot, m_norrby, m_anna, 0, onReservation.start,
                                             onReservation.start);
    EXPECT_EQ(CodeOf([&] { Save(Berit(), onReservation); }), 116) << "another user's reservation";
    // Anna may save over her own reservation. The item keeps its id and becomes an appointment, so
    // that Berit can then read it; while pending, such an item is refused with 103.
    EXPECT_EQ(Save(Anna(), onReservation), onReservation.itemId);
    EXPECT_NO_THROW(FacadeProxy::Call(Berit(), tm::GetAppointment, onReservation.itemId)) << "no longer pending";
}

// Reads the same items as their owner, as a colleague and as a user of another unit. Everyone gets
// the rows with their times, but the contents only where the caller may read them.
TEST_P(PlannerFacadeTest, ItemListsShowTheWholeDaysAndOnlyTheTimeOfWhatTheCallerMayNotRead)
{
    // The patient's fields are filled directly in the table, so that the lists have a value to
    // show in each and the nulls further down prove that it was held back.
    SqlQuery(Db(), "UPDATE patients SET code_number_type = 'SE', birth_date = :born, n_mark = '12', "
                   "mobile_phone = '070-1234567' WHERE patient_id = :id")
        .Bind("born", QDate(1950, 1, 1))
        .Bind("id", m_karin)
        .Exec();
    Save(Anna(), AnnaAt(9));
    Booking privateBooking = AnnaAt(10);
    privateBooking.isPrivate = true;
    Save(Anna(), privateBooking);
    Booking nextDay = AnnaAt(8);
    nextDay.start = nextDay.start.addDays(1);
    Save(Anna(), nextDay);

    // The range runs from 23:00 to 01:00 of the same Monday, the end before the start. Both Monday
    // items are still found and Tuesday's is not, as the dates count and the times of day do not.
    auto mine = FacadeProxy::Call(Anna(), tm::GetUserItems, m_anna, QDateTime(kMonday, QTime(23, 0)),
                                  QDateTime(kMonday, QTime(1, 0)));
    EXPECT_EQ(ColumnTexts(*mine, "Description"), QStringList({"Visit", "Visit"}));
    mine->First();
    EXPECT_EQ(mine->FieldByName("PatientName").AsString(), "Lund, Karin");
    EXPECT_EQ(mine->FieldByName("CodeNumber").AsString(), "19500101-1234");
    // What the planner titles a plan item of one patient with.
    EXPECT_EQ(mine->FieldByName("CodeNumberType").AsString(), "SE");
    EXPECT_EQ(mine->FieldByName("BirthDate").AsDateTime().date(), QDate(1950, 1, 1));
    EXPECT_EQ(mine->FieldByName("NMark").AsString(), "12");
    EXPECT_EQ(mine->FieldByName("MobilePhone").AsString(), "070-1234567");
    // Karin is the one patient, and the one data row is the link that Save adds.
    EXPECT_EQ(mine->FieldByName("PatientCount").AsInteger(), 1);
    EXPECT_EQ(mine->FieldByName("DataRowCount").AsInteger(), 1);

    // Berit gets two rows for the day as well. The private one is not left out, so she can see
    // that the time is taken.
    auto berits = FacadeProxy::Call(Berit(), tm::GetUserItems, m_anna, kMorning, kMorning);
    ASSERT_EQ(berits->RecordCount(), 2);
    // The rows are ordered by start, so the last is the private appointment at 10:00.
    berits->Last();
    EXPECT_TRUE(berits->FieldByName("Description").IsNull());
    for (const char* field : {"PatientName", "CodeNumber", "CodeNumberType", "BirthDate", "NMark", "MobilePhone"})
        EXPECT_TRUE(berits->FieldByName(field).IsNull()) << field;
    // The number of patients is held back too: 0, although the item has one.
    EXPECT_EQ(berits->FieldByName("PatientCount").AsInteger(), 0);
    // Bo is not in the unit, so all three items, Tuesday's included by the longer range, come
    // without a description.
    auto bos = FacadeProxy::Call(Bo(), tm::GetUserItems, m_anna, kMorning, kMorning.addDays(1));
    EXPECT_EQ(ColumnTexts(*bos, "Description"), QStringList({"", "", ""}));
    EXPECT_EQ(ColumnTexts(*bos, "AppStart").size(), 3);
}

// A client that stops with its booking open cannot release it; its session's end does.
TEST_P(PlannerFacadeTest, AReservationEndsWithTheSessionThatMadeIt)
{
    // Each statement changes one column of the session row and thereby gives one way to end: an
    // end time that is set, a last use long ago or a creation long ago.
    const struct {
        const char* how;
        const char* sql;
    } endings[] = {
        {"logged out", "UPDATE sessions SET ended_at = 1 WHERE ticket_hash = :hash"},
        {"idle past the timeout", "UPDATE sessions SET last_used_at = 0 WHERE ticket_hash = :hash"},
        {"past its lifetime", "UPDATE sessions SET created_at = 0 WHERE ticket_hash = :hash"},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        // The round before has ended Anna's session, so each round opens a new one. Anna() takes
        // its ticket from m_annaTicket.
        m_annaTicket = OpenSession(m_anna, m_norrby);
        const QString id = FacadeProxy::Call(Anna(), tm::ReserveTimeSlot, m_norrby, 0, m_room, QDateTime(kMonday, QTime(9, 0)),
                                             QDateTime(kMonday, QTime(9, 30)));
        // Shows that the reservation stood before the session ended; without this, the empty list
        // below would prove nothing.
        ASSERT_EQ(FacadeProxy::Call(Berit(), tm::GetResourceItems, m_room, kMorning, kMorning)->RecordCount(), 1);

        // The table holds the hash of the ticket, so the session is looked up by it.
        SqlQuery(Db(), QString::fromLatin1(ending.sql)).Bind(QStringLiteral("hash"), TicketHash(m_annaTicket)).Exec();

        EXPECT_TRUE(FacadeProxy::Call(Berit(), tm::GetResourceItems, m_room, kMorning, kMorning)->IsEmpty());
        // A new reservation from an open session, for the same room but another time. It must
        // survive the clearing that removes Anna's.
        const QString berits = FacadeProxy::Call(Berit(), tm::ReserveTimeSlot, m_norrby, 0, m_room,
                                                 QDateTime(kMonday, QTime(11, 0)), QDateTime(kMonday, QTime(11, 30)));
        // Reads the table and not a facade list: a list could leave out a row that is still
        // stored, and this check is about the row being gone.
        SqlQuery left(Db(), QStringLiteral("SELECT tm_item_id FROM tm_items WHERE pending = TRUE"));
        left.Exec();
        QStringList pending;
        while (left.Next())
            pending << left.Value(0).toString();
        EXPECT_EQ(pending, QStringList{berits}) << "the closed session's reservation is gone, the open one's stays";
        // Frees the room for the next round, which expects to find exactly one item there.
        FacadeProxy::Call(Berit(), tm::ReleaseReservation, berits);
    }
}

// Follows one reservation from its making to its release, and tries the release with the wrong
// user, a second time and on an appointment.
TEST_P(PlannerFacadeTest, AReservationHoldsTheTimeUntilItsMakerReleasesIt)
{
    const QString id = FacadeProxy::Call(Anna(), tm::ReserveTimeSlot, m_norrby, 0, m_room, QDateTime(kMonday, QTime(9, 0)),
                                         QDateTime(kMonday, QTime(9, 30)));
    // Berit sees the room as taken although the reservation is Anna's; Pending tells it from an
    // appointment.
    auto items = FacadeProxy::Call(Berit(), tm::GetResourceItems, m_room, kMorning, kMorning);
    ASSERT_EQ(items->RecordCount(), 1);
    EXPECT_TRUE(items->FieldByName("Pending").AsBoolean());
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Berit(), tm::ReleaseReservation, id); }), 116);
    FacadeProxy::Call(Anna(), tm::ReleaseReservation, id);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), tm::GetResourceItems, m_room, kMorning, kMorning)->IsEmpty());
    // A second release finds no reservation under the id and gives 343, so a client cannot repeat
    // it unnoticed.
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), tm::ReleaseReservation, id); }), 343);
    // An appointment of Anna's own gives the same 343: releasing ends reservations and cannot be
    // used to remove an appointment.
    const QString appointment = Save(Anna(), AnnaAt(9));
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), tm::ReleaseReservation, appointment); }), 343);
    // The lab belongs to Söderby, so it cannot be reserved for Norrby, even by a member of Norrby.
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), tm::ReserveTimeSlot, m_norrby, 0, m_lab, kMorning, kMorning.addSecs(60)); }),
              341);
}

// Books Anna and a room together under one link id, repeats Anna's part a week later under the
// same serial id, and looks the items up by both ids.
TEST_P(PlannerFacadeTest, LinkedAndSeriesBookingsAreFoundByTheirIds)
{
    const QString link = "{11111111-2222-3333-4444-555555555555}";
    const QString serial = "{AAAAAAAA-2222-3333-4444-555555555555}";
    // Filled by hand and not by Save, because both items have to go into a single SaveAppointment
    // call.
    auto [items, patients, links] = FacadeProxy::Call(Anna(), tm::NewAppointment);
    Booking annas = AnnaAt(9);
    Booking rooms = AnnaAt(9);
    // The room's item has no user, as an item with both would be refused.
    rooms.userId = 0;
    rooms.resourceId = m_room;
    for (Booking* b : {&annas, &rooms}) {
        b->linkId = link;
        b->serialId = serial;
        AddItemRow(*items, *b);
    }
    const QString first = FacadeProxy::Call(Anna(), tm::SaveAppointment, *items, *patients, *links, m_norrby);
    Booking later = AnnaAt(9);
    later.start = later.start.addDays(7);
    later.serialId = serial;
    const QString single = Save(Anna(), later);

    // The same call takes the id of one of the items or, below, the link id itself, and gives the
    // linked pair for either.
    auto linked = FacadeProxy::Call(Anna(), tm::GetLinkedItems, first);
    EXPECT_EQ(ColumnTexts(*linked, "TmItemLinkID"), QStringList({link, link}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), tm::GetLinkedItems, link)->RecordCount(), 2);
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Bo(), tm::GetLinkedItems, link); }), 116);
    // Three items carry the serial id, but two rows are expected: the linked pair of the first
    // Monday counts as one occasion, the later booking as the other.
    auto related = FacadeProxy::Call(Anna(), tm::GetRelatedItems, serial);
    ASSERT_EQ(related->RecordCount(), 2);
    // The rows go by time, so the last is the booking seven days later.
    related->Last();
    EXPECT_EQ(related->FieldByName("TmItemID").AsString(), single);
}

// Reckons free slots from two template periods that overlap, with one slot booked and one booked
// but cancelled.
TEST_P(PlannerFacadeTest, FreeSlotsFollowTheFirstCoveringPeriodOnItsCycleDayAndLeaveOutBookedTimes)
{
    // Monday and Wednesday of a two-day cycle from Monday: 08:00, 08:20, 08:40; a later period
    // of the same week is hidden by the first.
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(6), 2, 1, {{m_visit, 0, 8 * 60, 20, 3}});
    // Has one slot, at 12:00 on the second day of a seven-day cycle, a Tuesday. On the first
    // Tuesday the first period covers the date and hides it, although that period has no slot on
    // that day. The first period ends on Sunday, so the slot shows on the Tuesday after.
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(13), 7, 2, {{m_phone, 1, 12 * 60, 10, 1}});
    Save(Anna(), AnnaAt(8, 20));
    // A cancelled appointment does not hold its time: 08:40 on Monday is free again, while the
    // booked 08:20 is left out.
    Booking cancelled = AnnaAt(8, 40);
    const QString cancelledId = Save(Anna(), cancelled);
    SqlQuery(Db(), "UPDATE tm_items SET cancel_type = 1 WHERE tm_item_id = :id").Bind("id", cancelledId).Exec();

    // From Monday to the Tuesday of the next week, which is the ninth day and the first on which
    // the second period can show.
    auto free = FacadeProxy::Call(Anna(), tm::GetEmptySlots, m_norrby, 0, m_anna, QDateTime(kMonday.startOfDay()),
                                  QDateTime(kMonday.addDays(8).startOfDay()));
    QStringList starts;
    // Writes a slot as its day and time with 1 for the visit code or 0 for the other, as in Mon
    // 08:00/1, so one comparison covers the order, the times and the codes.
    for (free->First(); !free->Eof(); free->Next())
        starts << free->FieldByName("Start").AsDateTime().toString("ddd HH:mm") + "/" +
                      QString::number(free->FieldByName("TmCodeID").AsInteger() == m_visit);
    // Day 0 of the two-day cycle falls on Monday, Wednesday, Friday and Sunday, with three slots
    // each; less the booked one, and with the Tuesday slot of the second period, that makes 12.
    EXPECT_EQ(starts, QStringList({"Mon 08:00/1", "Mon 08:40/1", "Wed 08:00/1", "Wed 08:20/1", "Wed 08:40/1", "Fri 08:00/1",
                                   "Fri 08:20/1", "Fri 08:40/1", "Sun 08:00/1", "Sun 08:20/1", "Sun 08:40/1", "Tue 12:00/0"}));
    // The lab's slots are refused because Anna is not in its unit; she does not just get an empty
    // list.
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), tm::GetEmptySlots, m_soderby, m_lab, 0, kMorning, kMorning); }), 244);
}

// Creates a room's period with two slots, then changes it by sending edited datasets back, first
// under the wrong owner, then by the wrong user and last as it should be.
TEST_P(PlannerFacadeTest, TemplatePeriodsAreSavedAsDeltasOfTheirOwnerOnly)
{
    auto [periods, slotRows] = FacadeProxy::Call(Anna(), templates::NewTemplatePeriod);
    periods->Append();
    periods->FieldByName("Name").SetAsString("Spring");
    periods->FieldByName("FromDate").SetAsDateTime(kMonday.startOfDay());
    periods->FieldByName("ToDate").SetAsDateTime(kMonday.addDays(30).startOfDay());
    periods->FieldByName("NumDays").SetAsInteger(7);
    periods->FieldByName("SortOrder").SetAsInteger(0);
    periods->Post();
    // The slots are sent in the same call as their period and carry no period id, since the period
    // gets one only when it is saved.
    for (int day : {0, 2}) {
        slotRows->Append();
        slotRows->FieldByName("TmCodeID").SetAsInteger(m_visit);
        slotRows->FieldByName("DayOfPeriod").SetAsInteger(day);
        // Minutes from midnight: 480 / 60 = 8, so 08:00. Two slots of 30 minutes then begin at
        // 08:00 and 08:30.
        slotRows->FieldByName("StartTime").SetAsInteger(480);
        slotRows->FieldByName("Length").SetAsInteger(30);
        slotRows->FieldByName("NumSlots").SetAsInteger(2);
        slotRows->Post();
    }
    const int periodId = FacadeProxy::Call(Anna(), templates::SaveResourceTemplatePeriods, m_norrby, m_room, *periods, *slotRows);

    auto [storedPeriods, storedSlots] = FacadeProxy::Call(Anna(), templates::GetResourceTemplatePeriods, m_norrby, m_room);
    EXPECT_EQ(ColumnTexts(*storedPeriods, "TmPeriodID"), QStringList({QString::number(periodId)}));
    EXPECT_EQ(ColumnTexts(*storedSlots, "DayOfPeriod"), QStringList({"0", "2"}));
    // Anna's own templates stay empty: the period belongs to the room, even though she was the one
    // to save it.
    EXPECT_TRUE(std::get<0>(FacadeProxy::Call(Anna(), templates::GetUserTemplatePeriods, m_norrby, m_anna))->IsEmpty());

    auto [period, periodSlots] = FacadeProxy::Call(Anna(), templates::GetTemplatePeriod, periodId);
    // The first slot is that of day 0. The datasets record the deletion and the new name, and the
    // save applies these changes to what is stored.
    periodSlots->First();
    periodSlots->Delete();
    period->Edit();
    period->FieldByName("Name").SetAsString("Spring term");
    period->Post();
    // Sends the room's period as if it were a period of Anna's. The owner named in the call has to
    // match the stored one.
    EXPECT_EQ(CodeOf([&] {
                  FacadeProxy::Call(Anna(), templates::SaveUserTemplatePeriods, m_norrby, m_anna, *period, *periodSlots);
              }),
              345)
        << "the room's period is not Anna's";
    EXPECT_EQ(CodeOf([&] {
                  FacadeProxy::Call(Bo(), templates::SaveResourceTemplatePeriods, m_norrby, m_room, *period, *periodSlots);
              }),
              244);
    // The same two datasets that were refused twice are now accepted, so the refusals depended on
    // owner and caller and not on the rows.
    FacadeProxy::Call(Anna(), templates::SaveResourceTemplatePeriods, m_norrby, m_room, *period, *periodSlots);
    auto [renamed, remaining] = FacadeProxy::Call(Anna(), templates::GetTemplatePeriod, periodId);
    EXPECT_EQ(renamed->FieldByName("Name").AsString(), "Spring term");
    EXPECT_EQ(ColumnTexts(*remaining, "DayOfPeriod"), QStringList({"2"}));
    // An id that does not exist gives the same 345 as a period of another owner.
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), templates::GetTemplatePeriod, periodId + 100); }), 345);
}

// Checks who gets which lists: the users and resources of a unit are for its members, while the
// planner's units are listed for others too.
TEST_P(PlannerFacadeTest, UnitListsGiveUsersWithTheirNewestDataAndEveryResource)
{
    auto users = FacadeProxy::Call(Anna(), templates::GetUnitUsers, m_norrby);
    EXPECT_EQ(ColumnTexts(*users, "Name"), QStringList({"Anna Berg", "Berit Holm"}));
    // The inactive room is included, marked by Active, so a client that wants the rooms in use has
    // to filter by that field.
    auto resources = FacadeProxy::Call(Anna(), templates::GetUnitResources, m_norrby);
    EXPECT_EQ(ColumnTexts(*resources, "Name"), QStringList({"Room", "Old room"}));
    resources->Last();
    EXPECT_FALSE(resources->FieldByName("Active").AsBoolean());
    // Bo also gets Norrby, of which he is not a member. Kontor is left out because it has no
    // planner.
    auto units = FacadeProxy::Call(Bo(), tm::GetPlannerUnits);
    EXPECT_EQ(ColumnTexts(*units, "Name"), QStringList({"Norrby", "Söderby"}));
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Bo(), templates::GetUnitUsers, m_norrby); }), 244);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), tm::IsSMSReminderAvailable, m_norrby, m_norrby));
    EXPECT_FALSE(FacadeProxy::Call(Anna(), tm::IsSMSReminderAvailable, m_norrby, m_soderby));
    // Anna and Bo have no unit in common, so his contact data is refused; Berit's is given, as
    // both are in Norrby.
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), tm::GetUserContact, m_bo); }), 244);
    EXPECT_EQ(FacadeProxy::Call(Anna(), tm::GetUserContact, m_berit)->FieldByName("Name").AsString(), "Berit Holm");
}

// Covers the user list, which is more open than the planner's lists: its unit users need no
// membership.
TEST_P(PlannerFacadeTest, UserListGivesActiveUnitsOnlyTheCallersOwnAndAnyUnitsUsers)
{
    test::CoreRows rows(Db());
    // Anna is made a member of an inactive unit, so that both unit lists below have something to
    // leave out.
    rows.AddMembership(m_anna, rows.AddUnit("Aborted", false));
    // An inactive user in Söderby, who must stay in the unit's list with Active false.
    const int retired = rows.AddUser({.loginName = "retired", .password = "pw", .active = false});
    rows.AddUserData(retired, "Cecilia Ros");
    rows.AddMembership(retired, m_soderby);

    // Kontor is here although it has no planner; this list asks only that a unit is active.
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(Bo(), userlist::GetUnits), "Name"), QStringList({"Kontor", "Norrby", "Söderby"}));
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(Anna(), userlist::GetUserUnits, m_anna), "Name"), QStringList({"Kontor", "Norrby"}));
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), userlist::GetUserUnits, m_bo); }), 445);
    // Not a member of Söderby: the unit's users are still offered, the inactive one marked so.
    auto users = FacadeProxy::Call(Anna(), userlist::GetUnitUsers, m_soderby);
    // Ordered by user id: Cecilia was added after Bo and so comes last.
    EXPECT_EQ(ColumnTexts(*users, "Name"), QStringList({"Bo Ek", "Cecilia Ros"}));
    users->First();
    EXPECT_TRUE(users->FieldByName("Active").AsBoolean());
    users->Last();
    EXPECT_FALSE(users->FieldByName("Active").AsBoolean());
}

// Uses one appointment of Anna's and one of the room's, with different patients, so that the names
// show which of them a filter lets through.
TEST_P(PlannerFacadeTest, ReceptionAndPatientListsTakeTheirFilters)
{
    Save(Anna(), AnnaAt(7));
    Booking room = AnnaAt(10);
    room.userId = 0;
    room.resourceId = m_room;
    room.patients = {m_olle};
    Save(Anna(), room);
    // An empty list sets no limit, so both appointments come, in order of time.
    auto all = FacadeProxy::Call(Anna(), tm::GetReceptionList, kMorning, QList<int>{}, QList<int>{}, QList<int>{}, QList<int>{});
    EXPECT_EQ(ColumnTexts(*all, "PatientName"), QStringList({"Lund, Karin", "Ek, Olle"}));
    // Filtering by Anna drops the room's appointment, which has no user.
    auto annas = FacadeProxy::Call(Anna(), tm::GetReceptionList, kMorning, QList<int>{m_norrby}, QList<int>{m_anna}, QList<int>{},
                                   QList<int>{});
    EXPECT_EQ(ColumnTexts(*annas, "PatientName"), QStringList({"Lund, Karin"}));
    // A unit that the caller is not in is refused when named in the filter, and is not passed over
    // in silence.
    EXPECT_EQ(CodeOf([&] {
                  FacadeProxy::Call(Anna(), tm::GetReceptionList, kMorning, QList<int>{m_soderby}, QList<int>{}, QList<int>{},
                                    QList<int>{});
              }),
              244);

    // Moves the time on, so that Karin's visit from 07:00 to 07:20 is over and Olle's at 10:00 is
    // still to come. The flag in the calls below chooses past or coming appointments.
    m_clock.Set(kMorning.addSecs(30 * 60));
    EXPECT_EQ(FacadeProxy::Call(Anna(), tm::GetPatientAppointments, m_karin, true, 0, false)->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(Anna(), tm::GetPatientAppointments, m_karin, false, 0, false)->RecordCount(), 0);
    EXPECT_EQ(FacadeProxy::Call(Anna(), tm::GetPatientAppointments, m_olle, false, 0, false)->RecordCount(), 1);
}

// Stores an entry, books it by a second save and checks the versions, the patient's list and the
// errors for an unknown list and an unknown entry.
TEST_P(PlannerFacadeTest, WaitingEntriesAreKeptPerVersionOnTheUnitsLists)
{
    SqlQuery(Db(), "INSERT INTO tm_wait_lists (unit_id, name) VALUES (:unit, 'Surgery')").Bind("unit", m_norrby).Exec();
    // The newest list has the highest id, so this is the one just added.
    const int listId = SqlQuery(Db(), "SELECT MAX(tm_wait_list_id) FROM tm_wait_lists").ExecScalar().toInt();
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(Anna(), waiting::GetUnitWaitLists, m_norrby), "Name"), QStringList({"Surgery"}));
    auto [entry, patients, links] = FacadeProxy::Call(Anna(), waiting::NewWaitingEntry);
    entry->Append();
    entry->FieldByName("TmWaitListID").SetAsInteger(listId);
    entry->FieldByName("Description").SetAsString("Mole removal");
    entry->Post();
    patients->Append();
    patients->FieldByName("PatientID").SetAsInteger(m_karin);
    patients->Post();
    const QString id = FacadeProxy::Call(Anna(), waiting::SaveWaitingEntry, *entry, *patients, *links);
    // Bo is not in the unit that the entry's list belongs to.
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Bo(), waiting::GetWaitingEntry, id); }), 244);
    auto [stored, storedPatients, storedLinks] = FacadeProxy::Call(Anna(), waiting::GetWaitingEntry, id);
    // Saves the entry as it was read back, with its id, so that this becomes version 2 and not a
    // second entry.
    stored->Edit();
    stored->FieldByName("Booked").SetAsBoolean(true);
    stored->Post();
    FacadeProxy::Call(Anna(), waiting::SaveWaitingEntry, *stored, *storedPatients, *storedLinks);
    // Version 1 was saved before the booking and has to keep Booked as false.
    EXPECT_FALSE(
        std::get<0>(FacadeProxy::Call(Anna(), waiting::GetWaitingEntryVersion, id, 1))->FieldByName("Booked").AsBoolean());
    // The flags are past and deleted. The booked entry is found among the past ones and, below, no
    // longer among those still waiting.
    EXPECT_EQ(FacadeProxy::Call(Anna(), waiting::GetPatientWaitingEntries, m_karin, m_norrby, true, false)->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(Anna(), waiting::GetPatientWaitingEntries, m_karin, m_norrby, false, false)->RecordCount(), 0);
    entry->Edit();
    // Nine above the highest id, so no list has this number.
    entry->FieldByName("TmWaitListID").SetAsInteger(listId + 9);
    entry->Post();
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), waiting::SaveWaitingEntry, *entry, *patients, *links); }), 347);
    EXPECT_EQ(CodeOf([&] { FacadeProxy::Call(Anna(), waiting::GetWaitingEntry, "{00000000-0000-0000-0000-000000000009}"); }),
              344);
}

// The fields of an empty dataset with the one named unbounded, as a client of its own could
// declare it.
std::unique_ptr<DataSet> Unbounded(const DataSet& empty, const char* fieldName)
{
    // Builds a new dataset with the same fields and no rows. The loop copies each definition, so
    // setting a size to 0 does not change the dataset that was passed in.
    auto widened = std::make_unique<DataSet>();
    for (FieldDef def : empty.FieldDefs()) {
        if (def.name.compare(QLatin1String(fieldName), Qt::CaseInsensitive) == 0)
            def.size = 0;
        widened->AddFieldDef(def);
    }
    return widened;
}

// An appointment's and a waiting entry's text fields, each up to its limit.
TEST_P(PlannerFacadeTest, AppointmentAndWaitingTextsAreStoredUpToTheLimit)
{
    SqlQuery(Db(), "INSERT INTO tm_wait_lists (unit_id, name) VALUES (:unit, 'Surgery')").Bind("unit", m_norrby).Exec();
    const int listId = SqlQuery(Db(), "SELECT MAX(tm_wait_list_id) FROM tm_wait_lists").ExecScalar().toInt();
    // Pairs the appointment field and the entry field that share a limit. The limit is held by
    // reference, so it has to outlive the case.
    struct Case {
        const StoredSizeLimit& limit;
        const char* appointmentField;
        const char* entryField;
    };
    for (const Case& limited :
         {Case{kStoredTextLimit, "Why", "ToDo"}, Case{kAppointmentDescriptionLimit, "Description", "Description"}}) {
        SCOPED_TRACE(limited.appointmentField);
        const auto stored = [&] {
            return SqlQuery(Db(), QStringLiteral(
                                      "SELECT (SELECT COUNT(*) || '/' || COALESCE(SUM(LENGTH(%1)), 0) FROM tm_items) || ' ' || "
                                      "(SELECT COUNT(*) || '/' || COALESCE(SUM(LENGTH(%2)), 0) FROM tm_wait_entries)")
                                      .arg(QString::fromLatin1(limited.appointmentField).toLower(),
                                           QString::fromLatin1(limited.entryField).toLower()))
                .ExecScalar()
                .toString();
        };
        // Receives the limit, a named writer for each save that stores a text of a given size, and
        // the summary above to see the effect.
        test::ExpectStoredUpToLimit(
            limited.limit,
            {{"SaveAppointment",
              [&](qsizetype size) {
                  auto [empty, patients, links] = FacadeProxy::Call(Anna(), tm::NewAppointment);
                  // With the size taken off the field, a text over the limit can be put into the
                  // dataset and sent, so that it is the server's limit that is tested.
                  const auto items = Unbounded(*empty, limited.appointmentField);
                  AddItemRow(*items, AnnaAt(9));
                  // AddItemRow has already posted the row with its usual texts; it is opened again
                  // to replace the one field under test.
                  items->Edit();
                  items->FieldByName(limited.appointmentField).SetAsString(QString(size, QLatin1Char('w')));
                  items->Post();
                  FacadeProxy::Call(Anna(), tm::SaveAppointment, *items, *patients, *links, m_norrby);
              }},
             {"SaveWaitingEntry",
              [&](qsizetype size) {
                  auto [empty, patients, links] = FacadeProxy::Call(Anna(), waiting::NewWaitingEntry);
                  const auto entry = Unbounded(*empty, limited.entryField);
                  entry->Append();
                  entry->FieldByName("TmWaitListID").SetAsInteger(listId);
                  // The letter takes one byte in UTF-8, so the size is the same in characters and
                  // in bytes.
                  entry->FieldByName(limited.entryField).SetAsString(QString(size, QLatin1Char('t')));
                  entry->Post();
                  FacadeProxy::Call(Anna(), waiting::SaveWaitingEntry, *entry, *patients, *links);
              }}},
            stored);
    }
}

// Runs every TEST_P above once per backend, with the backend's name in the test name; without an
// instantiation, GoogleTest would run none of them.
INSTANTIATE_TEST_SUITE_P(Backends, PlannerFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
