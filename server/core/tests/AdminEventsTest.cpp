/*
 * Tests the log of administrative events: what is stored, how a time range is read back, and when
 * nothing is recorded. Events are written through a CallContext holding an administrator's session
 * and inside a Transaction, then read with AdminEventsBetween. A manual clock sets the times, so
 * tests can place events at exact moments and ask for the ranges around them. The table is also
 * counted directly where no row may be left behind.
 */
#include "AdminEvents.h"
#include "CallContext.h"
#include "Error.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "ServerTestDatabase.h"
#include "SessionStore.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

const QDateTime kMorning(QDate(2026, 3, 9), QTime(9, 23, 28));

// An administrator whose name changed once after he was created: events show the current name.
class AdminEventsTest : public test::BackendTest {
protected:
    // A skip in the base SetUp ends only that function, so it is asked for again here before the
    // database is used.
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_unit = rows.AddUnit("Norrby");
        m_admin = rows.AddUser({"root", "pw", true});
        rows.AddUserData(m_admin, "Rut Old");
        // The later of the two names is the current one; the tests expect it and not "Rut Old".
        rows.AddUserData(m_admin, "Rut Lind");
        rows.AddMembership(m_admin, m_unit);
    }

    // Puts the session straight into the context, so no ticket is needed. RecordAdminEvent takes
    // the creator from this session.
    CallContext AdminContext()
    {
        CallContext context(Db(), m_sessions);
        Session session;
        session.userId = m_admin;
        session.unitId = m_unit;
        session.adminLevel = kSystemAdminLevel;
        context.OpenSession(session);
        return context;
    }

    // Commits one event in a transaction of its own, at the time m_clock shows when it is called.
    void Record(const QString& code, AdminEventAction action, const QString& name1, const QString& name2,
                std::optional<int> extra1)
    {
        const CallContext context = AdminContext();
        Transaction transaction(Db());
        RecordAdminEvent(context, code, action, name1, name2, extra1);
        transaction.Commit();
    }

    // Handed to no call, yet the times of recorded events follow it: while it stands, it is the
    // server's clock.
    test::ManualClock m_clock{kMorning};
    SessionStore m_sessions{std::chrono::hours(1)};
    int m_unit = 0;
    int m_admin = 0;
};

TEST_P(AdminEventsTest, AnEventIsReadBackWithTheServersTimeAndTheCreatorsCurrentName)
{
    Record("JAcc", AdminEventAction::Modify, "Casebook A", "Level 2", 3);
    // The three events lie at 0, 60 and 120 seconds, so the last one falls exactly on the end of
    // the range read below.
    m_clock.AdvanceMSecs(60'000);
    Record("AccU", AdminEventAction::Insert, "anna", "Nurses", std::nullopt);
    m_clock.AdvanceMSecs(60'000);
    Record("UUni", AdminEventAction::Delete, "Norrby", "anna", 0);

    const QList<AdminEvent> events = AdminEventsBetween(Db(), kMorning, kMorning.addSecs(120));
    ASSERT_EQ(events.size(), 3);
    const AdminEvent& first = events[0];
    EXPECT_EQ(first.created, kMorning);
    EXPECT_EQ(first.createdByName, "Rut Lind");
    EXPECT_EQ(first.eventCode, "JAcc");
    EXPECT_EQ(first.eventAction, "M");
    EXPECT_EQ(first.name1, "Casebook A");
    EXPECT_EQ(first.name2, "Level 2");
    EXPECT_EQ(first.extra1, 3);
    EXPECT_EQ(events[1].eventAction, "I");
    // An extra1 that was left out must stay apart from a stored 0, which the third event has.
    EXPECT_EQ(events[1].extra1, std::nullopt);
    EXPECT_EQ(events[2].created, kMorning.addSecs(120));
    EXPECT_EQ(events[2].eventAction, "D");
    EXPECT_EQ(events[2].extra1, 0);
}

TEST_P(AdminEventsTest, TheRangeIncludesBothEndsAndNothingOutside)
{
    // One event a minute, from 0 to 3, with the minute as its name1, so the names read back tell
    // which events were found.
    for (int minute = 0; minute < 4; ++minute) {
        m_clock.Set(kMorning.addSecs(60 * minute));
        Record("PAcc", AdminEventAction::Insert, QString::number(minute), "", std::nullopt);
    }
    struct RangeCase {
        int fromMinute;
        int toMinute;
        QStringList names;
    };
    // The range 1..2 finds both its ends and neither 0 nor 3. A range whose end lies before its
    // start, 2..1, is empty and no error.
    const RangeCase cases[] = {{1, 2, {"1", "2"}}, {0, 3, {"0", "1", "2", "3"}}, {3, 10, {"3"}}, {2, 1, {}}, {-5, -1, {}}};
    for (const RangeCase& range : cases) {
        QStringList names;
        for (const AdminEvent& event :
             AdminEventsBetween(Db(), kMorning.addSecs(60 * range.fromMinute), kMorning.addSecs(60 * range.toMinute)))
            names.append(event.name1);
        // Compares lists, so the events must also come in the order of their times.
        EXPECT_EQ(names, range.names) << range.fromMinute << ".." << range.toMinute;
    }
}

TEST_P(AdminEventsTest, TheEventIsPartOfTheCallersTransaction)
{
    {
        // The block ends without a Commit, so the destructor of the transaction rolls the event
        // back before the checks below.
        const CallContext context = AdminContext();
        Transaction transaction(Db());
        RecordAdminEvent(context, "JUni", AdminEventAction::Insert, "Casebook A", "Norrby");
    } // rolled back
    EXPECT_TRUE(AdminEventsBetween(Db(), kMorning.addDays(-1), kMorning.addDays(1)).isEmpty());
    EXPECT_EQ(test::CoreRows(Db()).Count("admin_events"), 0);
}

TEST_P(AdminEventsTest, ACodeOfOtherThanFourLettersOrACallWithoutSessionIsRefused)
{
    const CallContext context = AdminContext();
    // Too short, too long, four characters with a digit among them, and a null string.
    for (const QString& code : {QString("Acc"), QString("AccUs"), QString("Ac1U"), QString()})
        EXPECT_THROW(RecordAdminEvent(context, code, AdminEventAction::Insert, "a", "b"), Exception) << code.toStdString();
    // No OpenSession was called on this context, so there is no user to record as the creator,
    // even though the code is a valid one.
    const CallContext anonymous(Db(), m_sessions);
    EXPECT_THROW(RecordAdminEvent(anonymous, "AccU", AdminEventAction::Insert, "a", "b"), Exception);
    EXPECT_EQ(test::CoreRows(Db()).Count("admin_events"), 0);
}

TEST_P(AdminEventsTest, ARowSavedAsItWasReadRecordsNoChange)
{
    // New and deleted rows are recorded whatever their values; a modified row only if a value
    // differs from its original. A null original and an empty string count as equal, so the fourth
    // case records nothing, while 3 turned into 4 in the fifth does.
    const struct {
        RowStatus status;
        QList<QVariant> originals;
        QList<QVariant> values;
        bool recorded;
    } cases[] = {
        {RowStatus::New, {}, {QStringLiteral("Asthma")}, true},
        {RowStatus::Deleted, {QStringLiteral("Asthma")}, {QStringLiteral("Asthma")}, true},
        {RowStatus::Modified, {QStringLiteral("Asthma"), 3}, {QStringLiteral("Asthma"), 3}, false},
        {RowStatus::Modified, {QVariant(), QStringLiteral("x")}, {QString(), QStringLiteral("x")}, false},
        {RowStatus::Modified, {QStringLiteral("Asthma"), 3}, {QStringLiteral("Asthma"), 4}, true},
        {RowStatus::Modified, {QVariant(), 3}, {QStringLiteral("text"), 3}, true},
    };
    for (const auto& c : cases) {
        // DeltaRow takes the values before the originals, the other way round than the cases above
        // list them.
        const DeltaRow row{c.status, c.values, c.originals};
        const CallContext context = AdminContext();
        Transaction transaction(Db());
        RecordAdminRowEvent(context, QStringLiteral("HIsI"), row, QStringLiteral("Asthma"), QStringLiteral("Child"));
        transaction.Commit();
        // The clock stands still in this test, so a range of a single moment finds the event.
        const QList<AdminEvent> events = AdminEventsBetween(Db(), kMorning, kMorning);
        ASSERT_EQ(events.size(), c.recorded ? 1 : 0) << int(c.status) << " " << c.values.size();
        if (c.recorded) {
            // The enumerators of AdminEventAction have their letter as value, so the cast gives
            // the text stored in the column.
            EXPECT_EQ(events[0].eventAction, QString(QChar::fromLatin1(static_cast<char>(AdminEventActionOf(c.status)))));
        }
        // All cases share one database and one time; without this the next case would also count
        // this event.
        SqlQuery(Db(), QStringLiteral("DELETE FROM admin_events")).Exec();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminEventsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
