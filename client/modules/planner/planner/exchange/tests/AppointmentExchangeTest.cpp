/*
 * Runs the appointment exchange against a database and checks both directions: stored appointments
 * read into documents, and documents or moved plan items stored back. The fixture's helpers write
 * rows through the planner's own save calls, build plan items and details in memory, and read the
 * outcome with plain SQL, so a wrong store is not hidden by the reading code. Reminder times are
 * the exception, as they are read back through GetAppointment. A typical test stores, reads a
 * document, edits it, saves it and then queries the tables.
 */
#include "AppointmentExchange.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "ExchangeCarriers.h"
#include "ManualClock.h"
#include "PlannerIds.h"
#include "PlannerServerFixture.h"
#include "Planner_ResourcesAndFunctions.h"
#include "SPPlanItem.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "ZVPlanners.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ModuleDataExchange;

// 2 March 2026 is a Monday, which makes kFriday 6 March. The reminder tests count on these
// weekdays, and kFriday is computed from kMonday, so the two must stay in this order.
const QDate kMonday(2026, 3, 2);
const QDate kFriday = kMonday.addDays(4);

QDateTime At(const QDate& day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute));
}

// The flag decides which column Store fills and which list NewDetail adds to: a resource or, by
// default, a user.
struct Participant {
    int id;
    bool resource = false;
};

// Without a phone number Store leaves the number, the reminder id and the notify date all unset,
// so a notifyDate given alone has no effect.
struct PatientRow {
    int patientId;
    QString phone; // empty: no reminder
    QDateTime notifyDate = {};
};

// Holds the store context and the helpers shared by the tests. Ids such as m_anna, m_room and
// m_visit come from the base fixture and are usable only after its SetUp has run.
class AppointmentExchangeTest : public test::PlannerServerTest {
protected:
    void SetUp() override
    {
        PlannerServerTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // by itself before it uses the base's data.
        if (IsSkipped())
            return;
        // The lookup knows m_visit only and gives nullptr for other codes, the answer the context
        // expects for an unknown time type. The pointer it returns refers to a member, so it stays
        // valid as long as the fixture does.
        m_context = {Anna(), m_anna,
                     [this](int codeId) -> const TzvSlotCode* { return codeId == m_visit ? &m_visitCode : nullptr; }};
    }

    // Stores one appointment per participant, linked when there are several; the ids in order.
    QStringList Store(const QList<Participant>& participants, const QDateTime& start, const QDateTime& end,
                      const QList<PatientRow>& patientRows = {}, const QList<int>& dataRows = {})
    {
        // All participants become rows of one triple and are saved together, sharing the patients
        // and linked rows given. Times, unit, type and texts are the same in each row; only the id
        // and the participant differ.
        PlannerTriple triple;
        NewAppointment(Anna(), triple);
        // One link id is made before the loop so that the rows share it. A single participant gets
        // none, and its link field is then never set.
        const QString linkId = participants.size() > 1 ? NewGUIDText() : QString();
        QStringList ids;
        DataSet& items = triple.Items();
        for (const Participant& participant : participants) {
            ids << NewGUIDText();
            items.Append();
            items.FieldByName("TmItemID").SetAsString(ids.last());
            if (!linkId.isEmpty())
                items.FieldByName("TmItemLinkID").SetAsString(linkId);
            // Exactly one of the two columns is set per row, so a room never has a user id.
            items.FieldByName(participant.resource ? "TmResourceID" : "UserID").SetAsInteger(participant.id);
            items.FieldByName("UnitID").SetAsInteger(m_norrby);
            items.FieldByName("TmCodeID").SetAsInteger(m_visit);
            items.FieldByName("AppStart").SetAsDateTime(start);
            items.FieldByName("AppStop").SetAsDateTime(end);
            items.FieldByName("Description").SetAsString(QStringLiteral("Visit"));
            items.FieldByName("Why").SetAsString(QStringLiteral("Cough"));
            items.FieldByName("ToDo").SetAsString(QStringLiteral("Listen to the lungs"));
            items.Post();
        }
        for (const PatientRow& row : patientRows) {
            DataSet& patients = *triple.patients;
            patients.Append();
            patients.FieldByName("PatientID").SetAsInteger(row.patientId);
            if (!row.phone.isEmpty()) {
                // The three reminder fields are set together, each reminder with a new id of its
                // own.
                patients.FieldByName("SMSPhoneNumber").SetAsString(row.phone);
                patients.FieldByName("SMSReminderID").SetAsString(NewGUIDText());
                patients.FieldByName("SMSNotifyDate").SetAsDateTime(row.notifyDate);
            }
            patients.Post();
        }
        for (int dataRow : dataRows) {
            triple.links->Append();
            triple.links->FieldByName("DataRowID").SetAsInteger(dataRow);
            // The module and journal type are fixed for the linked rows; the test of one patient's
            // linked rows expects the 7 back as JournalID.
            triple.links->FieldByName("ModuleID").SetAsInteger(3);
            triple.links->FieldByName("JournalTypeID").SetAsInteger(7);
            triple.links->Post();
        }
        SaveAppointment(Anna(), items, *triple.patients, *triple.links);
        return ids;
    }

    QStringList ColumnTexts(const QString& select)
    {
        // Reads the first column only and turns each value into text, so tests compare counts and
        // ids as strings. Rows come in no promised order unless the select has an ORDER BY.
        SqlQuery query(Db(), select);
        query.Exec();
        QStringList values;
        while (query.Next())
            values << query.Value(0).toString();
        return values;
    }

    // The first patient's reminder time as the server gives it.
    QDateTime NotifyDate(const QString& itemId)
    {
        PlannerTriple triple;
        // A fatal assertion cannot be used in a function that returns a value, so a failed read is
        // recorded here and the function goes on.
        EXPECT_TRUE(GetAppointment(Anna(), itemId, triple));
        triple.patients->First();
        return triple.patients->FieldByName("SMSNotifyDate").AsDateTime();
    }

    // Anna's plan item of the appointment.
    std::unique_ptr<TSPPlanItem> ItemOf(const QString& itemId, const QString& linkId, const QDateTime& start,
                                        const QDateTime& end)
    {
        // The item is built from the arguments, not read from the server. Its times and its
        // column, which is Anna's here, may therefore differ from the stored row, and that is how
        // the move test describes an item the user has dragged.
        auto item = std::make_unique<TSPPlanItem>();
        item->ItemID = itemId;
        item->LinkID = linkId;
        item->CodeID = m_visit;
        item->SetUnitID(m_norrby);
        item->SetResourceID(m_anna);
        item->SetStartTime(DateTimeToOleDate(start));
        item->SetEndTime(DateTimeToOleDate(end));
        return item;
    }

    // A new appointment document's detail for the participants.
    TXMLQorAppointmentDetailType NewDetail(TXMLQorModuleDataExchange& document, const QList<Participant>& participants,
                                           const QDateTime& start)
    {
        // Each call adds another detail to the same document, so two calls make two bookings to
        // store. The detail returned still refers to the document: what a test sets on it
        // afterwards is part of what gets saved.
        document.Appointment().Unit().SetID(m_norrby);
        TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Add();
        for (const Participant& participant : participants) {
            if (participant.resource)
                detail.Resource().Add().SetID(participant.id);
            else
                detail.User().Add().SetID(participant.id);
        }
        detail.SetTypeCode(m_visit);
        detail.SetStartTime(DateTimeToXMLDateTime(start));
        // The end is fixed at 20 minutes after the start given, so a test that moves the start
        // must set the end as well.
        detail.SetEndTime(DateTimeToXMLDateTime(start.addSecs(20 * 60)));
        detail.SetCause(QStringLiteral("Headache"));
        return detail;
    }

    // The clock stands at 07:00 on the Monday, before the start of each appointment the tests
    // book.
    test::ManualClock m_clock{At(kMonday, 7)};
    // The description "Ordinary visit" differs from the name "Visit" on purpose for the checks: a
    // stored row shows which of the two was taken.
    TzvSlotCode m_visitCode{0, QStringLiteral("Visit"), 0, QStringLiteral("Ordinary visit"), true, 20};
    TAppointmentStoreContext m_context;
};

// Reads a booking of Anna and a room through Anna's item alone, so the room can reach the document
// only by way of the link. Karin has a reminder and Olle has none, which covers both states of the
// SMS flag.
TEST_P(AppointmentExchangeTest, StoredAppointmentBecomesTheRequestWithItsLinkedParticipantsAndReminders)
{
    const QStringList ids = Store({{m_anna}, {m_room, true}}, At(kFriday, 9), At(kFriday, 9, 20),
                                  {{m_karin, "+46 70 1", At(kFriday.addDays(-2), 11)}, {m_olle}});
    // Store returns the item ids only, so the link id it made is fetched from the table. DISTINCT
    // leaves one value because both rows carry the same link.
    const QString linkId = ColumnTexts("SELECT DISTINCT tm_item_link_id FROM tm_items").value(0);
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    ASSERT_TRUE(
        BuildAppointmentRequest(Anna(), *ItemOf(ids[0], linkId, At(kFriday, 9), At(kFriday, 9, 20)), QString(), document));
    EXPECT_EQ(document.Type(), "Request");
    EXPECT_EQ(document.SourceModuleID(), kPlannerModuleId);
    EXPECT_EQ(document.RequestModuleID(), kPlannerModuleId);
    EXPECT_EQ(document.RequestIdent(), ids[0]);
    TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Items(0);
    EXPECT_EQ(detail.Cause(), "Cough") << "the reason of an appointment that is not all-day";
    EXPECT_EQ(detail.PlannedProcedures(), "Listen to the lungs");
    ASSERT_EQ(detail.User().Count(), 1);
    EXPECT_EQ(detail.User().Items(0).ID(), m_anna);
    ASSERT_EQ(detail.Resource().Count(), 1) << "the linked room";
    EXPECT_EQ(detail.Resource().Items(0).ID(), m_room) << "the server's resource id";
    ASSERT_EQ(detail.Patient().Count(), 2);
    TXMLPatient karin = detail.Patient().Items(0);
    EXPECT_TRUE(karin.UseSMSNotify());
    EXPECT_EQ(karin.CellPhoneNUmber(), "+46 70 1");
    EXPECT_EQ(karin.SMSDeltaDays(), 1) << "1 day 22 hours before the start";
    EXPECT_FALSE(detail.Patient().Items(1).UseSMSNotify());

    TXMLQorModuleDataExchange copy = NewQorModuleDataExchange();
    // The same appointment is read into a fresh document with a type of its own; the empty type of
    // the first read was what became "Request".
    ASSERT_TRUE(BuildAppointmentRequest(Anna(), *ItemOf(ids[0], linkId, At(kFriday, 9), At(kFriday, 9, 20)),
                                        QStringLiteral("ClipBoardCopy"), copy));
    EXPECT_EQ(copy.Type(), "ClipBoardCopy");
    EXPECT_FALSE(copy.HasChild(QStringLiteral("RequestIdent"))) << "only a request names its appointment";
}

// Only full 24-hour spans count. From Wednesday 11:00 to Friday 9:00 is 46 hours, which gives 1;
// to Friday 14:00 is 51 hours, which gives 2. The other function works from calendar days and
// always lands on 11:00, whatever the time of the start.
TEST_P(AppointmentExchangeTest, ReminderDaysAreWholeDaysBeforeTheStart)
{
    const QDateTime notify = At(kFriday.addDays(-2), 11);
    EXPECT_EQ(ReminderDeltaDays(notify, At(kFriday, 9)), 1);
    EXPECT_EQ(ReminderDeltaDays(notify, At(kFriday, 14)), 2);
    EXPECT_EQ(ReminderNotifyDate(At(kFriday, 9), 2), At(kFriday.addDays(-2), 11)) << "Wednesday at 11:00";
}

// Two ways to fail are told apart. A text that is no id is refused without a message, while a new
// GUID is looked up, not found, and shows the message.
TEST_P(AppointmentExchangeTest, NoRequestWithoutAnIdOrForAnAppointmentTheServerDoesNotGive)
{
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    EXPECT_FALSE(BuildAppointmentRequest(
        Anna(), *ItemOf(QStringLiteral("TemplateItem"), QString(), At(kMonday, 9), At(kMonday, 10)), QString(), document));
    // The dialogs are scripted only after the first call, which must not show one. Each of the two
    // later reads shows a message, so two answers are queued and two calls are expected.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    EXPECT_FALSE(
        BuildAppointmentRequest(Anna(), *ItemOf(NewGUIDText(), QString(), At(kMonday, 9), At(kMonday, 10)), QString(), document));
    // Checked after both failed builds, since a refused item must leave the document without an
    // appointment.
    EXPECT_FALSE(document.HasChild(QStringLiteral("Appointment")));
    EXPECT_FALSE(FillExchangeFromAppointment(Anna(), NewGUIDText(), document));
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls().back().text, "Appointment is not avalible");
}

// Linked rows are passed on only when the appointment has one patient, because each Datarow names
// its patient. Rows 41 and 42 come out with Karin's id; row 43, stored with two patients, does not
// come out at all.
TEST_P(AppointmentExchangeTest, AppointmentOfOnePatientCarriesItsLinkedRows)
{
    const QString id = Store({{m_anna}}, At(kMonday, 10), At(kMonday, 10, 20), {{m_karin}}, {41, 42}).first();
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    ASSERT_TRUE(FillExchangeFromAppointment(Anna(), id, document));
    EXPECT_EQ(document.RequestIdent(), id);
    EXPECT_EQ(document.Appointment().Unit().ID(), m_norrby);
    ASSERT_EQ(document.Datarow().Count(), 2);
    EXPECT_EQ(document.Datarow().Items(1).RowID(), 42);
    EXPECT_EQ(document.Datarow().Items(1).PatientID(), m_karin);
    EXPECT_EQ(document.Datarow().Items(1).JournalID(), 7);

    const QString shared = Store({{m_anna}}, At(kMonday, 11), At(kMonday, 11, 20), {{m_karin}, {m_olle}}, {43}).first();
    TXMLQorModuleDataExchange two = NewQorModuleDataExchange();
    ASSERT_TRUE(FillExchangeFromAppointment(Anna(), shared, two));
    EXPECT_EQ(two.Datarow().Count(), 0) << "rows of two patients belong to neither alone";
}

// Stores a waiting-list entry and reads it as an appointment still to be booked. The requesting
// module is the waiting list and RequestIdent is the entry's id, which tells the document apart
// from a request by the planner.
TEST_P(AppointmentExchangeTest, WaitingEntryBecomesTheAppointmentToBook)
{
    PlannerTriple triple;
    NewWaitingEntry(Anna(), triple);
    // The list is inserted with SQL, and RETURNING hands back its generated id in the same
    // statement, ready for the entry's TmWaitListID.
    const int list = SqlQuery(Db(), QStringLiteral("INSERT INTO tm_wait_lists (unit_id, name) VALUES (:unit, 'Surgery') "
                                                   "RETURNING tm_wait_list_id"))
                         .Bind(QStringLiteral("unit"), m_norrby)
                         .ExecScalar()
                         .toInt();
    DataSet& entry = triple.Items();
    entry.Append();
    entry.FieldByName("TmWaitListID").SetAsInteger(list);
    entry.FieldByName("Description").SetAsString(QStringLiteral("Knee"));
    entry.FieldByName("Why").SetAsString(QStringLiteral("Pain when walking"));
    entry.FieldByName("ToDo").SetAsString(QStringLiteral("Arthroscopy"));
    // The latest booking date is expected back as DueBeforeTime. No duration is set on the entry,
    // and the document must then lack PreferredDuration altogether instead of holding a 0.
    entry.FieldByName("BookBefore").SetAsDateTime(At(kFriday, 0));
    entry.Post();
    triple.patients->Append();
    triple.patients->FieldByName("PatientID").SetAsInteger(m_olle);
    triple.patients->Post();
    const QString entryId = SaveWaitingEntry(Anna(), entry, *triple.patients, *triple.links);

    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    ASSERT_TRUE(FillExchangeFromWaitingEntry(Anna(), entryId, document));
    EXPECT_EQ(document.RequestModuleID(), kWaitingListModuleId);
    EXPECT_EQ(document.RequestIdent(), entryId);
    TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Items(0);
    EXPECT_EQ(XMLDateTimeToDateTime(detail.DueBeforeTime()), At(kFriday, 0));
    EXPECT_FALSE(detail.HasChild(QStringLiteral("PreferredDuration"))) << "an entry without a duration";
    EXPECT_EQ(detail.Cause(), "Pain when walking");
    EXPECT_EQ(detail.PlannedProcedures(), "Arthroscopy");
    ASSERT_EQ(detail.Patient().Count(), 1);
    EXPECT_EQ(detail.Patient().Items(0).ID(), m_olle);
}

// One document holds two details with opposite needs: Anna and the room come without a link and
// must get one, while Berit comes alone with a link and must lose it. After the save there are
// three rows, two of them sharing one link id.
TEST_P(AppointmentExchangeTest, NewDetailsGetALinkForTwoParticipantsAndLoseItForOne)
{
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    NewDetail(document, {{m_anna}, {m_room, true}}, At(kMonday, 9));
    TXMLQorAppointmentDetailType single = NewDetail(document, {{m_berit}}, At(kMonday, 10));
    single.SetLinkID(NewGUIDText());
    TXMLPatient karin = single.Patient().Add();
    karin.SetID(m_karin);
    karin.SetUseSMSNotify(true);
    karin.SetCellPhoneNUmber(QStringLiteral("+46 70 2"));
    karin.SetSMSDeltaDays(2);
    // The second detail moves from Monday to Friday before the save. With 2 delta days its
    // reminder belongs on Wednesday 4 March at 11:00, and a reminder counted from the Monday would
    // fail the check below.
    single.SetStartTime(DateTimeToXMLDateTime(At(kFriday, 10)));
    single.SetEndTime(DateTimeToXMLDateTime(At(kFriday, 10, 20)));
    SaveAppointmentDocument(m_context, document);

    EXPECT_EQ(ColumnTexts("SELECT COUNT(DISTINCT tm_item_link_id) FROM tm_items WHERE tm_item_link_id IS NOT NULL"),
              QStringList({"1"}));
    EXPECT_EQ(ColumnTexts(QString("SELECT COUNT(*) FROM tm_items WHERE tm_item_link_id IS NOT NULL")), QStringList({"2"}))
        << "Anna and the room share the new link";
    EXPECT_EQ(ColumnTexts(QString("SELECT COUNT(*) FROM tm_items WHERE user_id = %1 AND tm_item_link_id IS NULL").arg(m_berit)),
              QStringList({"1"}))
        << "Berit's appointment alone lost its link";
    EXPECT_EQ(ColumnTexts(QString("SELECT description FROM tm_items WHERE user_id = %1").arg(m_berit)),
              QStringList({"Ordinary visit"}))
        << "the time type's description";
    EXPECT_EQ(ColumnTexts(QString("SELECT why FROM tm_items WHERE user_id = %1").arg(m_berit)), QStringList({"Headache"}));
    // The store makes the new item's id itself, so the test finds it by user, which is enough
    // because Berit has a single row.
    const QString beritsItem = ColumnTexts(QString("SELECT tm_item_id FROM tm_items WHERE user_id = %1").arg(m_berit)).value(0);
    EXPECT_EQ(NotifyDate(beritsItem), At(kFriday.addDays(-2), 11)) << "two days before the Friday, at 11:00";
    EXPECT_EQ(ColumnTexts("SELECT sms_phone_number FROM tm_item_patients"), QStringList({"+46 70 2"}));
}

// Tests the limit of what counts as an id: a text of 20 characters is still none, so nothing is
// looked up and new rows are made. A GUID as text has 38 characters: 32 hex digits, 4 hyphens and
// 2 braces.
TEST_P(AppointmentExchangeTest, AnIdAndALinkOfTwentyCharactersAreNoneSoTheDetailBecomesANewLinkedBooking)
{
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    TXMLQorAppointmentDetailType detail = NewDetail(document, {{m_anna}, {m_room, true}}, At(kMonday, 9));
    const QString twenty = QStringLiteral("NewAppointment-12345");
    ASSERT_EQ(twenty.size(), 20);
    detail.SetID(twenty);
    detail.SetLinkID(twenty);
    SaveAppointmentDocument(m_context, document);

    EXPECT_EQ(ColumnTexts("SELECT COUNT(*) FROM tm_items WHERE tm_item_link_id IS NOT NULL"), QStringList({"2"}))
        << "Anna and the room each get a new appointment";
    EXPECT_EQ(ColumnTexts("SELECT DISTINCT length(tm_item_link_id) FROM tm_items WHERE tm_item_link_id IS NOT NULL"),
              QStringList({"38"}))
        << "the link is a new GUID, not the text it came with";
}

// A booking of three rows is saved from a detail that lists two participants. The store reuses the
// existing rows for those two and neither adds a row nor deletes the one left over.
TEST_P(AppointmentExchangeTest, EditingALinkedBookingOfThreeRewritesAsManyRowsAsTheDetailLists)
{
    const QStringList ids = Store({{m_anna}, {m_berit}, {m_room, true}}, At(kMonday, 9), At(kMonday, 9, 20), {{m_karin}});
    const QString linkId = ColumnTexts("SELECT DISTINCT tm_item_link_id FROM tm_items").value(0);
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    ASSERT_TRUE(
        BuildAppointmentRequest(Anna(), *ItemOf(ids[0], linkId, At(kMonday, 9), At(kMonday, 9, 20)), QString(), document));
    TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Items(0);
    // Removing the room's node leaves Anna and Berit as the participants, one fewer than the
    // booking has rows.
    detail.Node().RemoveChild(detail.Resource().Items(0).Node());
    detail.SetStartTime(DateTimeToXMLDateTime(At(kMonday, 13)));
    detail.SetEndTime(DateTimeToXMLDateTime(At(kMonday, 13, 30)));
    detail.Patient().Items(0).SetUseSMSNotify(false);
    TXMLPatient olle = detail.Patient().Add();
    olle.SetID(m_olle);
    SaveAppointmentDocument(m_context, document);

    EXPECT_EQ(ColumnTexts("SELECT COUNT(*) FROM tm_items"), QStringList({"3"})) << "no appointment was added";
    // The rewritten rows start at 13:00 and the untouched one still at 9:00, so the latest start
    // in the table picks out exactly the rows that were stored again.
    const QString moved = QStringLiteral("app_start = (SELECT MAX(app_start) FROM tm_items)");
    EXPECT_EQ(ColumnTexts("SELECT user_id FROM tm_items WHERE " + moved + " ORDER BY user_id"),
              QStringList({QString::number(m_anna), QString::number(m_berit)}))
        << "the first two rows of the booking now hold the detail's two participants";
    EXPECT_EQ(ColumnTexts("SELECT COUNT(*) FROM tm_items WHERE NOT " + moved), QStringList({"1"}))
        << "the third row is left as it was";
    // Karin was stored with the booking and Olle was added to the detail, so the first row ends
    // with both.
    EXPECT_EQ(ColumnTexts(QString("SELECT COUNT(*) FROM tm_item_patients WHERE tm_item_id = '%1'").arg(ids[0])),
              QStringList({"2"}));
}

// What the document lists replaces what is stored: patients and linked rows it does not name are
// removed from the appointment.
TEST_P(AppointmentExchangeTest, PatientsAndLinkedRowsNotInTheDocumentAreDropped)
{
    const QString id = Store({{m_anna}}, At(kMonday, 9), At(kMonday, 9, 20), {{m_karin}, {m_olle}}, {51, 52}).first();
    TXMLQorModuleDataExchange document = NewQorModuleDataExchange();
    ASSERT_TRUE(FillExchangeFromAppointment(Anna(), id, document));
    TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Items(0);
    // The detail needs a participant for its one row, and the test names Anna, whom the
    // appointment was stored for.
    detail.User().Add().SetID(m_anna);
    // The later patient goes first. Removing index 0 first would move the other patient down to 0
    // and leave nothing at index 1.
    detail.Node().RemoveChild(detail.Patient().Items(1).Node());
    detail.Node().RemoveChild(detail.Patient().Items(0).Node());
    // With two patients stored, the read brought no linked rows along. Adding 52 makes it the only
    // one listed, so 51 is dropped and 52 stays.
    document.Datarow().Add().SetRowID(52);
    SaveAppointmentDocument(m_context, document);
    EXPECT_TRUE(ColumnTexts("SELECT patient_id FROM tm_item_patients").isEmpty()) << "both patients, one after the other";
    EXPECT_EQ(ColumnTexts("SELECT data_row_id FROM tm_item_links"), QStringList({"52"}));
}

// The reminder starts out on Sunday 1 March at 11:00. Moving the start from Monday to Thursday
// shifts it by 3 days to Wednesday 4 March at 11:00; moving it from 9:00 to 15:00 on the same day
// shifts it by 0 days, so the 6 hours do not count.
TEST_P(AppointmentExchangeTest, MovingAnAppointmentMovesItsRemindersByTheDaysItsStartMoved)
{
    struct Case {
        const char* what;
        QDateTime newStart;
        QDateTime expectedNotify;
    };
    const QDateTime notify = At(kMonday.addDays(-1), 11);
    const Case cases[] = {
        {"Monday to Thursday", At(kMonday.addDays(3), 9), notify.addDays(3)},
        {"within the day", At(kMonday, 15), notify},
    };
    for (const Case& test : cases) {
        // Each pass stores its own appointment in the same database, so the checks go by its id.
        // It is stored for Berit while the moved item stands in Anna's column; having no link, the
        // appointment must change its user to Anna.
        const QString id = Store({{m_berit}}, At(kMonday, 9), At(kMonday, 9, 20), {{m_karin, "+46 70 3", notify}}).first();
        EXPECT_TRUE(StoreMovedPlanItem(Anna(), *ItemOf(id, QString(), test.newStart, test.newStart.addSecs(20 * 60))))
            << test.what;
        EXPECT_EQ(NotifyDate(id), test.expectedNotify) << test.what;
        EXPECT_EQ(ColumnTexts(QString("SELECT user_id FROM tm_items WHERE tm_item_id = '%1'").arg(id)),
                  QStringList({QString::number(m_anna)}))
            << test.what << ": the column the item was moved to";
    }
}

// The text "x" is too short to be an id, so the move is refused before anything is written, and
// the table stays empty.
TEST_P(AppointmentExchangeTest, MovingAPlanItemWithoutAnAppointmentStoresNothing)
{
    EXPECT_FALSE(StoreMovedPlanItem(Anna(), *ItemOf(QStringLiteral("x"), QString(), At(kMonday, 9), At(kMonday, 10))));
    EXPECT_EQ(ColumnTexts("SELECT COUNT(*) FROM tm_items"), QStringList({"0"}));
}

// Runs each test of the fixture once for every backend the helper lists, so the SQL written in
// these tests has to work on all of them.
INSTANTIATE_TEST_SUITE_P(Backends, AppointmentExchangeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
