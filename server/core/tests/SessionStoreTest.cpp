/*
 * Runs the session store on each test backend with a clock the tests move by hand. SetUp stores
 * the user, unit and membership that m_session refers to, because a ticket resolves only while
 * those rows allow it. A test then opens sessions, moves the clock or changes rows, and reads the
 * outcome through ResolveCode, where 0 means that the session still holds.
 */
#include "Database.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "ServerTestDatabase.h"
#include "SessionStore.h"
#include "SqlQuery.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace std::chrono_literals;

class SessionStoreTest : public test::BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // A skip in the base SetUp only returns from that function; without this check the rows
        // below would be written to a database that was never set up.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_session.userId = rows.AddUser({"anna", "pw", true});
        m_session.userDataId = 8;
        m_session.unitId = rows.AddUnit("Norrby");
        rows.AddMembership(m_session.userId, m_session.unitId, true);
        m_session.adminLevel = kSystemAdminLevel;
        m_session.clientType = ClientType::QorAdmin;
    }

    // The code of the FacadeError Resolve raises; 0 when it resolves.
    int ResolveCode(const QString& ticket)
    {
        try {
            m_store.Resolve(Db(), ticket);
        } catch (const FacadeError& error) {
            return error.Code();
        }
        return 0;
    }

    // The store is not handed this clock, yet the tests rely on its times following it. The start,
    // 01:30, lies just before the zone's change to winter time.
    test::ManualClock m_clock{QDateTime(QDate(2024, 10, 27), QTime(1, 30))};
    // Two hours is the idle time allowed, counted from the last recorded use; the lifetime of a
    // session is a separate limit, read from the server settings.
    SessionStore m_store{2h};
    Session m_session;
};

TEST_P(SessionStoreTest, TicketsAreDistinct128BitHexValuesThatResolveToTheirSession)
{
    // 32 hex digits of 4 bits each make the 128 bits.
    static const QRegularExpression form("^[0-9a-f]{32}$");
    QSet<QString> tickets;
    for (int i = 0; i < 5; ++i) {
        const Session opened = m_store.Open(Db(), m_session);
        EXPECT_TRUE(form.match(opened.ticket).hasMatch()) << opened.ticket.toStdString();
        tickets.insert(opened.ticket);

        const Session resolved = m_store.Resolve(Db(), opened.ticket);
        EXPECT_EQ(resolved.ticket, opened.ticket);
        EXPECT_EQ(resolved.userId, m_session.userId);
        EXPECT_EQ(resolved.userDataId, 8);
        EXPECT_EQ(resolved.unitId, m_session.unitId);
        EXPECT_EQ(resolved.adminLevel, kSystemAdminLevel);
        EXPECT_EQ(resolved.clientType, ClientType::QorAdmin);
    }
    EXPECT_EQ(tickets.size(), 5);
}

TEST_P(SessionStoreTest, OnlyTheHashOfATicketIsStored)
{
    const QString ticket = m_store.Open(Db(), m_session).ticket;
    const QString stored = SqlQuery(Db(), "SELECT ticket_hash FROM sessions").ExecScalar().toString();
    EXPECT_NE(stored, ticket);
    // The hash is taken over the ticket's 32 characters as text, not over the 16 bytes they spell.
    EXPECT_EQ(stored, QString::fromLatin1(QCryptographicHash::hash(ticket.toLatin1(), QCryptographicHash::Sha256).toHex()));
}

TEST_P(SessionStoreTest, AnEndedSessionIsNotFoundAndOthersStayOpen)
{
    const QString ended = m_store.Open(Db(), m_session).ticket;
    const QString other = m_store.Open(Db(), m_session).ticket;
    m_store.End(Db(), ended);
    EXPECT_EQ(ResolveCode(ended), kSessionNotFoundCode);
    EXPECT_EQ(ResolveCode(other), 0);
}

TEST_P(SessionStoreTest, ExpiryCountsRealTimeAcrossAClockChangeOfTheZone)
{
    // Summer time ends at 03:00 on 27 October 2024 in Europe/Stockholm (the tests' zone): two
    // hours after 01:30 the wall clock shows 02:30, one hour later.
    const QString ticket = m_store.Open(Db(), m_session).ticket;
    // The second session is the control: used after one hour, it has been idle for only 1 h 1 ms
    // when the first has reached 2 h 1 ms.
    const QString used = m_store.Open(Db(), m_session).ticket;
    m_clock.AdvanceMSecs(std::chrono::milliseconds(1h).count());
    EXPECT_EQ(ResolveCode(used), 0);
    m_clock.AdvanceMSecs(std::chrono::milliseconds(1h).count() + 1);
    // Shows that the clock really crossed the change. By wall clock only one hour has passed, so a
    // store that compared local times would still resolve the first ticket.
    EXPECT_EQ(m_clock.Now().time().hour(), 2);
    EXPECT_EQ(ResolveCode(ticket), kSessionExpiredCode);
    EXPECT_EQ(ResolveCode(used), 0);
}

TEST_P(SessionStoreTest, CallsInQuickSuccessionLeaveTheSessionRowAloneAndLaterOnesRefreshIt)
{
    const QString ticket = m_store.Open(Db(), m_session).ticket;
    const auto lastUsed = [&] { return SqlQuery(Db(), "SELECT last_used_at FROM sessions").ExecScalar().toLongLong(); };
    const qint64 opened = lastUsed();

    // One millisecond short of a minute after the recorded use, resolving must not write the row;
    // at the full minute it must, which spares a write on each call.
    m_clock.AdvanceMSecs(59'999);
    EXPECT_EQ(ResolveCode(ticket), 0);
    EXPECT_EQ(lastUsed(), opened);

    m_clock.AdvanceMSecs(1);
    EXPECT_EQ(ResolveCode(ticket), 0);
    EXPECT_EQ(lastUsed(), opened + 60'000);

    // The refreshed time counts: two hours after it, not after the opening, the session expires.
    m_clock.AdvanceMSecs(std::chrono::milliseconds(2h).count());
    // This is 2 h 1 min after the opening but exactly 2 h after the refresh. Idle time equal to
    // the limit still resolves; only more than that expires.
    EXPECT_EQ(ResolveCode(ticket), 0);
}

TEST_P(SessionStoreTest, SessionsIdleForADayPastTheirExpiryAreRemovedWhenTheNextOneOpens)
{
    const QString old = m_store.Open(Db(), m_session).ticket;
    // The old session has now been idle for 26 h less 1 ms, so this opening must not remove it.
    // The expired code, rather than not found, shows that its row is still there.
    m_clock.AdvanceMSecs(std::chrono::milliseconds(2h + 24h).count() - 1);
    const QString recent = m_store.Open(Db(), m_session).ticket;
    EXPECT_EQ(ResolveCode(old), kSessionExpiredCode);

    // At 26 h 1 ms the next opening removes the old row, while the recent session, idle for 2 ms,
    // stays. That leaves two rows: the recent one and the one just opened.
    m_clock.AdvanceMSecs(2);
    m_store.Open(Db(), m_session);
    EXPECT_EQ(ResolveCode(old), kSessionNotFoundCode);
    EXPECT_EQ(ResolveCode(recent), 0);
    EXPECT_EQ(test::CoreRows(Db()).Count("sessions"), 2);
}

TEST_P(SessionStoreTest, EachCallTakesTheRightsTheDatabaseHoldsNow)
{
    const QString ticket = m_store.Open(Db(), m_session).ticket;
    const auto levelNow = [&] { return m_store.Resolve(Db(), ticket).adminLevel; };
    const auto change = [&](const QString& statement) {
        SqlQuery query(Db(), statement);
        if (statement.contains(":user"))
            query.Bind("user", m_session.userId);
        if (statement.contains(":unit"))
            query.Bind("unit", m_session.unitId);
        query.Exec();
    };
    // SetUp made the user unit administrator as well, so the level drops to that first and to none
    // only when the membership loses it too.
    change("UPDATE users SET system_admin = FALSE WHERE user_id = :user");
    EXPECT_EQ(levelNow(), kUnitAdminLevel);
    change("UPDATE user_units SET unit_admin = FALSE WHERE user_id = :user AND unit_id = :unit");
    EXPECT_EQ(levelNow(), kNoAdminLevel);

    // An inactive unit hides the session without ending it: the same ticket resolves again once
    // the unit is active.
    change("UPDATE units SET active = FALSE WHERE unit_id = :unit");
    EXPECT_EQ(ResolveCode(ticket), kSessionNotFoundCode);
    change("UPDATE units SET active = TRUE WHERE unit_id = :unit");
    EXPECT_EQ(ResolveCode(ticket), 0);
    change("DELETE FROM user_units WHERE user_id = :user AND unit_id = :unit");
    EXPECT_EQ(ResolveCode(ticket), kSessionNotFoundCode);
}

TEST_P(SessionStoreTest, ASessionEndsAtItsLifetimeHoweverBusyItIs)
{
    const auto openAndUseUntil = [&](std::chrono::hours lifetime) {
        const QString ticket = m_store.Open(Db(), m_session).ticket;
        // Hourly use keeps the session well inside the two idle hours, so only the lifetime can
        // end it. With 3 h it resolves at 1, 2 and exactly 3 h, then fails 1 ms later.
        for (auto used = 0h; used < lifetime; used += 1h) {
            m_clock.AdvanceMSecs(std::chrono::milliseconds(1h).count());
            EXPECT_EQ(ResolveCode(ticket), 0) << used.count();
        }
        m_clock.AdvanceMSecs(1);
        return ResolveCode(ticket);
    };
    EXPECT_EQ(openAndUseUntil(kDefaultSessionLifetime), kSessionExpiredCode);
    // Spaces around the number are accepted.
    SqlQuery(Db(), "INSERT INTO server_settings (name, value) VALUES ('SessionLifetimeHours', ' 3 ')").Exec();
    EXPECT_EQ(openAndUseUntil(3h), kSessionExpiredCode);
    // A value that is no number gives the default lifetime.
    SqlQuery(Db(), "UPDATE server_settings SET value = 'soon' WHERE name = 'SessionLifetimeHours'").Exec();
    EXPECT_EQ(openAndUseUntil(kDefaultSessionLifetime), kSessionExpiredCode);
}

TEST_P(SessionStoreTest, EndingAllOfAUsersSessionsLeavesOtherUsersOpen)
{
    Session other = m_session;
    other.userId = test::CoreRows(Db()).AddUser({"bo", "pw"});
    // Without a membership the ticket of the other user would not be found anyway, and the last
    // check would fail for the wrong reason.
    test::CoreRows(Db()).AddMembership(other.userId, m_session.unitId);
    const QString first = m_store.Open(Db(), m_session).ticket;
    const QString second = m_store.Open(Db(), m_session).ticket;
    const QString others = m_store.Open(Db(), other).ticket;
    m_store.EndAllOf(Db(), m_session.userId);
    EXPECT_EQ(ResolveCode(first), kSessionNotFoundCode);
    EXPECT_EQ(ResolveCode(second), kSessionNotFoundCode);
    EXPECT_EQ(ResolveCode(others), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, SessionStoreTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
