/*
 * Runs the planner's client-side source, `TZVPlannerSource`, against a test server on each
 * database backend and checks what it makes of bookings, reservations, template periods and free
 * slots. The tests write data through `Book`, `ReserveTimeSlot` or `AddPeriod`, ask the source for
 * a range of days, and then compare the resulting items or the rows in the database. Bookings go
 * in behind the source's back, so a day it has already read stays as it was until it is refreshed
 * or cleared. Ranges are given as OLE dates, and both the first and the last day belong to the
 * range.
 */
#include "DataSet.h"
#include "DateUtils.h"
#include "ManualClock.h"
#include "PlannerIds.h"
#include "PlannerServerFixture.h"
#include "Planner_ResourcesAndFunctions.h"
#include "SqlQuery.h"
#include "ZVPlanners.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

using test::kMonday;

// An OLE date counts days in its whole part and the time of day in its fraction, so `At(day, 0)`
// is a whole number and one day later is exactly one more.
TDateTime At(const QDate& day, int hour, int minute = 0, int second = 0)
{
    return DateTimeToOleDate(QDateTime(day, QTime(hour, minute, second)));
}

// Copies the icons in their order, so that one comparison checks the numbers, their order and that
// no extra icon is there.
QList<int> IconsOf(const TSPPlanItem& item)
{
    QList<int> icons;
    for (int i = 0; i < item.Icons().Count(); ++i)
        icons << item.Icons().GetIcon(i);
    return icons;
}

// Adds booking helpers and a source logged in as Anna to the server fixture, whose people, units,
// rooms and codes the tests refer to by id.
class PlannerSourceTest : public test::PlannerServerTest {
protected:
    // A zero or empty optional member means that `Book` leaves the field alone, so the row keeps
    // what it got when it was appended.
    struct Booking {
        int plannerId = 0;
        QDateTime start;
        QDateTime stop;
        QString description = QStringLiteral("Visit");
        QList<int> patients;
        QString linkId;
        QString serialId;
        int codeId = 0;
        int unitId = 0;
    };

    // Saves by way of the session calls: a new triple of items, patients and links gets one item
    // row and one row per patient. The id that `SaveAppointment` returns is the one the tests
    // later look items up by.
    QString Book(const FacadeSession& session, const Booking& booking)
    {
        PlannerTriple triple;
        NewAppointment(session, triple);
        DataSet& items = triple.Items();
        items.Append();
        // A planner id stands for either a resource or a user. Resources have to be turned back
        // into the server's own id, and just one of the two columns is filled.
        if (IsPlannerResourceId(booking.plannerId))
            items.FieldByName("TmResourceID").SetAsInteger(ServerResourceId(booking.plannerId));
        else
            items.FieldByName("UserID").SetAsInteger(booking.plannerId);
        if (booking.unitId)
            items.FieldByName("UnitID").SetAsInteger(booking.unitId);
        items.FieldByName("AppStart").SetAsDateTime(booking.start);
        items.FieldByName("AppStop").SetAsDateTime(booking.stop);
        items.FieldByName("Description").SetAsString(booking.description);
        items.FieldByName("Why").SetAsString("Reason");
        if (booking.codeId)
            items.FieldByName("TmCodeID").SetAsInteger(booking.codeId);
        if (!booking.linkId.isEmpty())
            items.FieldByName("TmItemLinkID").SetAsString(booking.linkId);
        if (!booking.serialId.isEmpty())
            items.FieldByName("TmItemSerialID").SetAsString(booking.serialId);
        items.Post();
        for (int patient : booking.patients) {
            triple.patients->Append();
            triple.patients->FieldByName("PatientID").SetAsInteger(patient);
            triple.patients->Post();
        }
        return SaveAppointment(session, items, *triple.patients, *triple.links);
    }

    static Booking Span(int plannerId, const QDateTime& start, const QDateTime& stop)
    {
        Booking booking;
        booking.plannerId = plannerId;
        booking.start = start;
        booking.stop = stop;
        return booking;
    }

    // `AnnaAt(9)` runs from 09:00 to 09:20, and `AnnaAt(11, 60)` from 11:00 to 12:00.
    Booking AnnaAt(int hour, int minutes = 20) const
    {
        const QDateTime start(kMonday, QTime(hour, 0));
        return Span(m_anna, start, start.addSecs(minutes * 60));
    }

    // A booking from five to fifteen seconds past midnight is what the source reports as all-day.
    // It therefore also counts as starting in hour 0.
    Booking AnnasAllDay() const { return Span(m_anna, QDateTime(kMonday, QTime(0, 0, 5)), QDateTime(kMonday, QTime(0, 0, 15))); }

    TSPPlannerResource Resource(int unitId, int plannerId) const
    {
        TSPPlannerResource resource;
        resource.UnitID = unitId;
        resource.ResourceID = plannerId;
        resource.SetName(QStringLiteral("Owner"));
        return resource;
    }

    // The same day as both ends asks for that one day, since the last day is included.
    void LoadMonday(TZVPlannerSource& source, int plannerId) { source.RequestItems(plannerId, At(kMonday, 0), At(kMonday, 0)); }

    void SetUp() override
    {
        PlannerServerTest::SetUp();
        m_source = std::make_unique<TZVPlannerSource>(Anna());
    }

    // Declared before the source, so it is constructed earlier and destroyed later than the
    // source.
    test::ManualClock m_clock{QDateTime(kMonday, QTime(7, 0))};
    std::unique_ptr<TZVPlannerSource> m_source;
};

// Covers the three forms of the info text: one patient gives name and number, two give a count,
// and none gives the reason. The first visit also has a code, a link and a serial id, so its
// colour and its full row of icons can be checked.
TEST_P(PlannerSourceTest, AppointmentRowsBecomeItemsWithTheirTextsColoursAndIcons)
{
    Booking visit = AnnaAt(9);
    visit.patients = {m_karin};
    visit.codeId = m_visit;
    visit.linkId = NewGUIDText();
    visit.serialId = NewGUIDText();
    const QString visitId = Book(Anna(), visit);
    Booking group = AnnaAt(10);
    group.patients = {m_karin, m_olle};
    Book(Anna(), group);
    Book(Anna(), AnnasAllDay());
    LoadMonday(*m_source, m_anna);
    ASSERT_EQ(m_source->ItemCount(), 3);

    TSPPlanItem* item = m_source->FindItemByID(visitId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Kind(), TSPPlanItem::kKindAppointment);
    EXPECT_EQ(item->InfoText, "Lund, Karin 19500101-1234");
    EXPECT_EQ(item->NoteText, "Reason");
    EXPECT_EQ(item->CodeID, m_visit);
    EXPECT_EQ(item->Color(), QColor(0x00, 0xFF, 0x00)) << "the code's colour";
    EXPECT_EQ(item->ResourceName(), QString::number(m_anna));
    EXPECT_EQ(item->UnitID(), m_norrby);
    EXPECT_EQ(IconsOf(*item), QList<int>({61, 39, 0, 40}));

    // Finds an item by the hour it starts, not by its caption. The all-day booking starts at
    // 00:00:05 and is found under hour 0.
    const auto byCaption = [&](int hour) {
        for (TSPPlanItem* candidate : m_source->Items())
            if (OleDateToDateTime(candidate->StartTime()).time().hour() == hour)
                return candidate;
        // The cast gives both return statements the same type, which a lambda without a declared
        // return type needs.
        return static_cast<TSPPlanItem*>(nullptr);
    };
    EXPECT_EQ(byCaption(10)->InfoText, "2 Patients");
    EXPECT_FALSE(byCaption(10)->Color().isValid()) << "no code, no colour";
    TSPPlanItem* wholeDay = byCaption(0);
    EXPECT_TRUE(wholeDay->AllDay());
    EXPECT_EQ(wholeDay->InfoText, "Reason") << "without patients the reason";
}

// Bo looks at Anna's column from another unit and gets both entries, but with the content
// replaced. Anna's own source, which is not in edit mode, shows her reservation as a tentative
// item.
TEST_P(PlannerSourceTest, OtherUnitsItemsAreHiddenGreyAndPendingOnesTentative)
{
    Booking visit = AnnaAt(9);
    visit.patients = {m_karin};
    Book(Anna(), visit);
    ReserveTimeSlot(Anna(), m_norrby, m_anna, QDateTime(kMonday, QTime(11, 0)), QDateTime(kMonday, QTime(11, 30)));
    TZVPlannerSource bos(Bo());
    LoadMonday(bos, m_anna);
    ASSERT_EQ(bos.ItemCount(), 2);
    TSPPlanItem* hidden = bos.GetItem(0);
    EXPECT_TRUE(hidden->Hidden());
    EXPECT_EQ(hidden->Caption(), "Hidden content");
    EXPECT_EQ(hidden->Color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(IconsOf(*hidden), QList<int>({41}));

    LoadMonday(*m_source, m_anna);
    // Index 1 relies on the 09:00 visit coming before the 11:00 reservation.
    TSPPlanItem* pending = m_source->GetItem(1);
    EXPECT_EQ(pending->Kind(), TSPPlanItem::kKindTentative);
    EXPECT_EQ(pending->CodeID, -3);
    EXPECT_EQ(pending->InfoText, "Tentative");
    EXPECT_EQ(pending->NoteText, "This timeslot is beeing Edited");
    EXPECT_EQ(IconsOf(*pending), QList<int>({59}));
}

// Two reservations stand in Anna's column, her own at 11:00 and Berit's at 12:00. Without a
// reservation id an editing source lists both; once it knows its own id, only Berit's is left.
TEST_P(PlannerSourceTest, AnEditingSourceLeavesOutOnlyItsOwnReservation)
{
    const QString mine = ReserveTimeSlot(Anna(), m_norrby, m_anna, QDateTime(kMonday, QTime(11, 0)),
                                         QDateTime(kMonday, QTime(11, 30)));
    ReserveTimeSlot(Berit(), m_norrby, m_anna, QDateTime(kMonday, QTime(12, 0)), QDateTime(kMonday, QTime(12, 30)));
    TZVPlannerSource editing(Anna());
    editing.SetEditMode(true);
    LoadMonday(editing, m_anna);
    EXPECT_EQ(editing.ItemCount(), 2) << "\"ilegal value\" is no reservation id";
    EXPECT_TRUE(editing.GetItem(0)->Icons().Count() == 0) << "no marks in edit mode";
    editing.SetReservationID(mine);
    // Monday has been read already, so its items must be dropped before the new reservation id can
    // make a difference to the next load.
    editing.ClearAll();
    LoadMonday(editing, m_anna);
    ASSERT_EQ(editing.ItemCount(), 1);
    EXPECT_NE(editing.GetItem(0)->ItemID, mine);
}

// A booking made on Wednesday after the week was read stays unseen by a plain request and appears
// only through `RefreshRange`. The refresh must also leave the record of covered days without gaps
// or overlaps.
TEST_P(PlannerSourceTest, RefreshRangeReadsTheDaysAgainAndKeepsTheOthersCached)
{
    LoadMonday(*m_source, m_anna);
    // Monday is loaded on its own first, so this wider request meets a range that is partly
    // covered.
    m_source->RequestItems(m_anna, At(kMonday, 0), At(kMonday.addDays(4), 0));
    EXPECT_EQ(m_source->ItemCount(), 0);
    Booking wednesday = AnnaAt(9);
    wednesday.start = wednesday.start.addDays(2);
    wednesday.stop = wednesday.stop.addDays(2);
    Book(Anna(), wednesday);
    m_source->RequestItems(m_anna, At(kMonday, 0), At(kMonday.addDays(4), 0));
    EXPECT_EQ(m_source->ItemCount(), 0) << "cached";
    m_source->RefreshRange(m_anna, At(kMonday.addDays(2), 8), At(kMonday.addDays(2), 18));
    ASSERT_EQ(m_source->ItemCount(), 1);
    std::vector<TSPRequest>& requests = m_source->Requests();
    ASSERT_FALSE(requests.empty());
    TDateTime covered = 0;
    // Both ends of a request are included, hence the added one. Monday alone (1) and Tuesday to
    // Friday (4) would give 5; a day covered twice would give 6, and a lost one 4.
    for (const TSPRequest& request : requests)
        covered += request.ToDate - request.FromDate + 1;
    EXPECT_EQ(covered, 5) << "the five days stay covered once each";
}

// `FindConflict` returns true when the time is free; when it returns false it hands back the item
// in the way. The first two arguments name a link and an item to disregard, so that an appointment
// being moved does not collide with itself or its own group.
TEST_P(PlannerSourceTest, ConflictsLeaveOutTheItemItselfItsBookingAllDayAndCancelledItems)
{
    const QString link = NewGUIDText();
    Booking linked = AnnaAt(9, 60);
    linked.linkId = link;
    const QString linkedId = Book(Anna(), linked);
    const QString cancelled = Book(Anna(), AnnaAt(11, 60));
    SetAppointmentCancelType(Anna(), cancelled, 1);
    Book(Anna(), AnnasAllDay());
    LoadMonday(*m_source, m_anna);

    const TDateTime nine = At(kMonday, 9), ten = At(kMonday, 10), eleven = At(kMonday, 11);
    TSPPlanItem* conflict = nullptr;
    // 09:30 to 10:00 lies inside the linked booking from 09:00 to 10:00, and neither exclusion is
    // given, so that booking must be reported.
    EXPECT_FALSE(m_source->FindConflict({}, {}, m_anna, At(kMonday, 9, 30), ten, conflict));
    EXPECT_EQ(conflict->ItemID, linkedId);
    EXPECT_TRUE(m_source->FindConflict(link, {}, m_anna, nine, ten, conflict));
    EXPECT_TRUE(m_source->FindConflict({}, linkedId, m_anna, nine, ten, conflict));
    EXPECT_TRUE(m_source->FindConflict({}, {}, m_anna, ten, eleven, conflict)) << "touching is no overlap";
    EXPECT_TRUE(m_source->IsTimeFree({}, m_anna, eleven, At(kMonday, 12))) << "cancelled";
    // By its times the all-day booking lies inside this half hour, so the time is free only
    // because all-day items are left out.
    EXPECT_TRUE(m_source->IsTimeFree({}, m_anna, At(kMonday, 0), At(kMonday, 0, 30))) << "all-day";
    EXPECT_FALSE(m_source->IsTimeFree({}, m_anna, nine, ten));
    EXPECT_TRUE(m_source->IsTimeFree(linkedId, m_anna, nine, ten));
}

// On Monday and Wednesday nothing is generated, although the second period has slots there,
// because the first one owns those days. Tuesday is day 1 of the two-day cycle and gets 2 × 30
// minutes from 08:00, thus ending at 09:00. Thursday and Friday fall to the second period with 1 ×
// 10 minutes from 12:00.
TEST_P(PlannerSourceTest, TheFirstPeriodBySortOrderOwnsEachDayItCoversEvenWithoutSlots)
{
    // Period 1: Monday to Wednesday, a slot on day 1 of a two-day cycle (Tuesday, Thursday, ...);
    // period 2, later in order: the whole week, slots every day.
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(2), 2, 1, {{m_visit, 1, 8 * 60, 30, 2}});
    QList<test::PlannerServerTest::SlotSpec> daily;
    for (int day = 0; day < 7; ++day)
        daily.append({m_phone, day, 12 * 60, 10, 1});
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(6), 7, 2, daily);
    const TSPPlannerResource anna = Resource(m_norrby, m_anna);
    m_source->RequestTemplateRange(anna, false, At(kMonday, 0), At(kMonday.addDays(4), 0));

    QStringList items;
    for (int i = 0; i < m_source->TemplateItemCount(); ++i) {
        const TSPPlanItem* item = m_source->GetTemplateItem(i);
        items << OleDateToDateTime(item->StartTime()).toString("ddd HH:mm") + "-" +
                     OleDateToDateTime(item->EndTime()).toString("HH:mm");
        EXPECT_EQ(item->Kind(), TSPPlanItem::kKindTemplateSlot);
        EXPECT_EQ(item->ItemID, "TemplateItem");
    }
    // Compared as sets, so the order in which the items are generated does not matter.
    EXPECT_EQ(QSet<QString>(items.begin(), items.end()),
              QSet<QString>({"Tue 08:00-09:00", "Thu 12:00-12:10", "Fri 12:00-12:10"}));
    // The end is not part of the slot: 08:59 still hits the item, 09:00 no longer does.
    EXPECT_NE(m_source->FindTemplateItemAt(anna, At(kMonday.addDays(1), 8, 59)), nullptr);
    EXPECT_EQ(m_source->FindTemplateItemAt(anna, At(kMonday.addDays(1), 9, 0)), nullptr);
    const int before = m_source->TemplateItemCount();
    // Tuesday to Thursday lies wholly within the Monday to Friday already requested.
    m_source->RequestTemplateRange(anna, false, At(kMonday.addDays(1), 0), At(kMonday.addDays(3), 0));
    EXPECT_EQ(m_source->TemplateItemCount(), before) << "covered days are not generated again";
    // With true, the day is worked out again even though it is covered.
    m_source->RequestTemplateRange(anna, true, At(kMonday, 0), At(kMonday, 0));
    EXPECT_EQ(m_source->TemplateItemCount(), before) << "regenerated, not doubled";
}

// Clearing a day does not touch the ordinary period's slots. It stores a one-day period without
// slots, placed ahead of the others, and so uses the rule that the first period owns the day.
TEST_P(PlannerSourceTest, AClearedDayIsStoredAsAnOverrideThatWinsAndIsFoundAgain)
{
    // Two weeks with a slot on day 1 of a seven-day cycle give two Tuesdays: one to clear and one
    // to show that the rest stays.
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(13), 7, 0, {{m_visit, 1, 8 * 60, 30, 2}});
    const TSPPlannerResource anna = Resource(m_norrby, m_anna);
    const TDateTime tuesday = At(kMonday.addDays(1), 0);
    m_source->RequestTemplateRange(anna, false, tuesday, tuesday);
    ASSERT_NE(m_source->FindTemplateItemAt(anna, At(kMonday.addDays(1), 8, 10)), nullptr);

    m_source->ClearDayTemplate(anna, tuesday);
    EXPECT_EQ(SqlQuery(Db(), "SELECT COUNT(*) FROM tm_periods WHERE one_day_override = TRUE").ExecScalar().toInt(), 1);
    // The period was added with sort order 0 and now has 1, having made room for the override in
    // front of it.
    EXPECT_EQ(SqlQuery(Db(), "SELECT sort_order FROM tm_periods WHERE one_day_override = FALSE").ExecScalar().toInt(), 1);
    // Any time of the day finds the override, here 15:00.
    EXPECT_TRUE(m_source->IsOneDayOverride(anna, At(kMonday.addDays(1), 15)));

    // A second call for the same day must return the stored override, with its server id and no
    // slots. The count of 2 shows that no further period was made.
    TzvTemplatePeriod* again = m_source->CreateOneDayOverride(anna, tuesday);
    EXPECT_TRUE(again->OneDayOverride());
    EXPECT_GE(again->TmPeriodID, 0);
    EXPECT_EQ(again->SlotCount(), 0);
    EXPECT_EQ(m_source->PeriodCount(), 2);
    // Both the record of covered days and the generated items are dropped, so that the next
    // request builds the days from the periods again.
    m_source->ClearTemplateRequests();
    m_source->ClearTemplateItems();
    m_source->RequestTemplateRange(anna, false, tuesday, At(kMonday.addDays(8), 0));
    EXPECT_EQ(m_source->FindTemplateItemAt(anna, At(kMonday.addDays(1), 8, 10)), nullptr) << "the override wins";
    EXPECT_NE(m_source->FindTemplateItemAt(anna, At(kMonday.addDays(8), 8, 10)), nullptr) << "next Tuesday keeps its slots";
}

// The override is named after its day in the tree's short date form, whose year has four digits.
TEST_P(PlannerSourceTest, AnOverrideIsNamedAfterItsDayInTheShortDateForm)
{
    // A default-constructed `QLocale` takes the current process-wide default. It is kept here and
    // put back after the call, as the setting would otherwise carry over into later tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const TSPPlannerResource anna = Resource(m_norrby, m_anna);
    m_source->ClearDayTemplate(anna, At(kMonday.addDays(1), 0));
    QLocale::setDefault(saved);
    EXPECT_EQ(SqlQuery(Db(), "SELECT name FROM tm_periods WHERE one_day_override = TRUE").ExecScalar().toString().toStdString(),
              "ONE_DAY_TEMPLATE_OVEERIDE3/3/2026");
}

// Follows one period through its whole life: created on the client, saved, saved again without
// change, marked as deleted and saved once more. The period object stays the same across the first
// save and receives its server id there.
TEST_P(PlannerSourceTest, SavedPeriodsTakeTheirServerIdsAndDeletedOnesGo)
{
    TzvTemplatePeriod* period = m_source->AddTemplatePeriod(m_norrby, m_anna);
    period->SetName("Spring");
    period->SetFromDate(At(kMonday, 0));
    period->SetToDate(At(kMonday.addDays(27), 0));
    period->SetNumDays(7);
    TSPPlanItem* slot = period->NewSlot();
    slot->GroupAppointmentID = m_visit;
    // Wednesday is day 2 counted from the period's Monday, and 13:30 is minute 13 × 60 + 30 = 810.
    // With 15 minutes and 3 slots the stored row reads 2:810:15:3.
    slot->SetStartTime(At(kMonday.addDays(2), 13, 30));
    slot->SetSlotCount(3);
    slot->SetSlotMinutes(15);
    TSPPlanItem* outside = period->NewSlot();
    outside->GroupAppointmentID = m_visit;
    // Day 9 lies within the four weeks of the period but past its seven-day cycle, which has only
    // days 0 to 6.
    outside->SetStartTime(At(kMonday.addDays(9), 8));
    m_source->SaveTemplatePeriods(m_norrby, m_anna);
    ASSERT_GE(period->TmPeriodID, 0);
    EXPECT_EQ(SqlQuery(Db(), "SELECT day_of_period || ':' || start_time || ':' || length || ':' || num_slots FROM tm_slots")
                  .ExecScalar()
                  .toString(),
              "2:810:15:3")
        << "a slot outside the first cycle is not stored";

    m_source->SaveTemplatePeriods(m_norrby, m_anna);
    EXPECT_EQ(SqlQuery(Db(), "SELECT COUNT(*) FROM tm_periods").ExecScalar().toInt(), 1) << "saved twice, stored once";
    EXPECT_EQ(SqlQuery(Db(), "SELECT COUNT(*) FROM tm_slots").ExecScalar().toInt(), 1);

    // Deleting takes both steps: the mark, and the save that removes the row and the period in the
    // source. The test does not use `period` after that.
    m_source->MarkPeriodDeleted(period);
    m_source->SaveTemplatePeriods(m_norrby, m_anna);
    EXPECT_EQ(SqlQuery(Db(), "SELECT COUNT(*) FROM tm_periods").ExecScalar().toInt(), 0);
    EXPECT_EQ(m_source->PeriodCount(), 0);
}

// Each week offers 5 × 2 = 10 slots. The two bookings leave 8 in the first week, which is not more
// than fifteen, so the search goes on; the second week's 10 make 18 and end it. The upper bound of
// 30 leaves room, while the first week is checked slot by slot.
TEST_P(PlannerSourceTest, FreeSlotsAreFoundWeekByWeekUntilMoreThanFifteen)
{
    // Two 30-minute visit slots every weekday; Anna is booked on Monday at 08:00, the room on
    // Tuesday at 08:30.
    QList<test::PlannerServerTest::SlotSpec> weekdays;
    for (int day = 0; day < 5; ++day)
        weekdays.append({m_visit, day, 8 * 60, 30, 2});
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(60), 7, 0, weekdays);
    Book(Anna(), AnnaAt(8, 30));
    // The room has no template of its own. Its booking still removes Anna's 08:30 slot on Tuesday,
    // since a slot counts only when both are free.
    Booking room = Span(PlannerIdOfResource(m_room), QDateTime(kMonday.addDays(1), QTime(8, 30)),
                        QDateTime(kMonday.addDays(1), QTime(9, 0)));
    Book(Anna(), room);
    std::vector<TzvFreeSlot> found;
    m_source->FindFreeSlots({}, {Resource(m_norrby, m_anna), Resource(m_norrby, PlannerIdOfResource(m_room))}, true, found,
                            m_visit, 30, At(kMonday, 0));
    ASSERT_GE(found.size(), 16u);
    EXPECT_LE(found.size(), 30u) << "two weeks at the most";
    QStringList firstWeek;
    for (const TzvFreeSlot& slot : found) {
        // One template item stands for all its consecutive slots, so the start is worked out from
        // the slot's number: slot 1 of an item at 08:00 with 30 minutes starts at 08:30.
        const QDateTime start = OleDateToDateTime(slot.templateItem->StartTime() + slot.slotNumber * 30 * kOneMinute);
        if (start.date() < kMonday.addDays(7))
            firstWeek << start.toString("ddd HH:mm");
    }
    EXPECT_EQ(firstWeek, QStringList({"Mon 08:30", "Tue 08:00", "Wed 08:00", "Wed 08:30", "Thu 08:00", "Thu 08:30", "Fri 08:00",
                                      "Fri 08:30"}));
    std::vector<TzvFreeSlot> phone;
    // No period has a slot with this code, so the search must come to an end with nothing found
    // rather than wait for more than fifteen.
    m_source->FindFreeSlots({}, {Resource(m_norrby, m_anna)}, true, phone, m_phone, 10, At(kMonday, 0));
    EXPECT_TRUE(phone.empty());
}

// The day's summary holds one entry per code with the number of slots still free. The 12:00
// booking of ten minutes fills the only telephone slot, so that code disappears, while both visit
// slots remain.
TEST_P(PlannerSourceTest, FreeSlotDaysComeFromTheServerWithTheirCodesNamesAndColours)
{
    AddPeriod(m_norrby, m_anna, false, kMonday, kMonday.addDays(6), 7, 0,
              {{m_visit, 0, 8 * 60, 30, 2}, {m_phone, 0, 12 * 60, 10, 1}});
    Book(Anna(), AnnaAt(12, 10));
    m_source->RequestEmptySlots(Resource(m_norrby, m_anna), At(kMonday, 0), At(kMonday.addDays(1), 0));
    TzvEmptySlotsCache& cache = m_source->EmptySlots();
    TzvEmptySlots* monday = cache.GetDay(m_norrby, m_anna, kMonday);
    ASSERT_EQ(monday->ItemCount(), 1) << "the telephone slot is booked";
    EXPECT_EQ(monday->GetItem(0)->Name, "Visit");
    EXPECT_EQ(monday->GetItem(0)->Count, 2);
    EXPECT_EQ(monday->GetItem(0)->Color, QColor(0x00, 0xFF, 0x00));
    // Tuesday has no slots, yet it counts as loaded; an empty answer is kept apart from a day that
    // was never asked for.
    EXPECT_TRUE(cache.IsLoaded(m_norrby, m_anna, kMonday.addDays(1)));
    EXPECT_EQ(m_source->CodeName(m_phone), "Phone");
    // An unknown code gives -1 as colour and an empty name, so callers need not check for it
    // first.
    EXPECT_EQ(m_source->CodeColor(9999), -1);
    EXPECT_TRUE(m_source->CodeName(9999).isEmpty());
}

// As text "10" comes before "2", so the order differs from the numeric one as soon as ids of
// different length exist.
TEST_P(PlannerSourceTest, TheCodesComeInTheOrderOfTheirIdsDecimalTexts)
{
    // Adds codes until an id reaches two digits. The loop runs at least once, as `id` starts at 0.
    for (int id = 0; id < 10;)
        id = AddCode(QStringLiteral("Code"), 0);
    QList<int> listed;
    for (const TzvSlotCode* code : m_source->Codes())
        listed << code->TmCodeID;
    QList<int> byText = listed;
    std::sort(byText.begin(), byText.end(), [](int a, int b) { return QString::number(a) < QString::number(b); });
    QList<int> byNumber = listed;
    std::sort(byNumber.begin(), byNumber.end());
    // If both orders were the same, the comparison below would prove nothing.
    ASSERT_NE(byText, byNumber) << "ids of one and of two digits";
    EXPECT_EQ(listed, byText);
    // The list is not in numeric order, so a lookup that halved it by number could miss this code.
    EXPECT_EQ(m_source->FindCode(m_phone)->Name, QStringLiteral("Phone")) << "found by id all the same";
}

INSTANTIATE_TEST_SUITE_P(Backends, PlannerSourceTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
