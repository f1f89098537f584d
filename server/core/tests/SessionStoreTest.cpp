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
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_session.userId = rows.AddUser({"anna", "pw"});
        m_session.userDataId = 8;
        m_session.unitId = rows.AddUnit("Norrby");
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

    test::ManualClock m_clock{QDateTime(QDate(2024, 10, 27), QTime(1, 30))};
    SessionStore m_store{2h};
    Session m_session;
};

TEST_P(SessionStoreTest, TicketsAreDistinct128BitHexValuesThatResolveToTheirSession)
{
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
    const QString used = m_store.Open(Db(), m_session).ticket;
    m_clock.AdvanceMSecs(std::chrono::milliseconds(1h).count());
    EXPECT_EQ(ResolveCode(used), 0);
    m_clock.AdvanceMSecs(std::chrono::milliseconds(1h).count() + 1);
    EXPECT_EQ(m_clock.Now().time().hour(), 2);
    EXPECT_EQ(ResolveCode(ticket), kSessionExpiredCode);
    EXPECT_EQ(ResolveCode(used), 0);
}

TEST_P(SessionStoreTest, CallsInQuickSuccessionLeaveTheSessionRowAloneAndLaterOnesRefreshIt)
{
    const QString ticket = m_store.Open(Db(), m_session).ticket;
    const auto lastUsed = [&] { return SqlQuery(Db(), "SELECT last_used_at FROM sessions").ExecScalar().toLongLong(); };
    const qint64 opened = lastUsed();

    m_clock.AdvanceMSecs(59'999);
    EXPECT_EQ(ResolveCode(ticket), 0);
    EXPECT_EQ(lastUsed(), opened);

    m_clock.AdvanceMSecs(1);
    EXPECT_EQ(ResolveCode(ticket), 0);
    EXPECT_EQ(lastUsed(), opened + 60'000);

    // The refreshed time counts: two hours after it, not after the opening, the session expires.
    m_clock.AdvanceMSecs(std::chrono::milliseconds(2h).count());
    EXPECT_EQ(ResolveCode(ticket), 0);
}

TEST_P(SessionStoreTest, SessionsIdleForADayPastTheirExpiryAreRemovedWhenTheNextOneOpens)
{
    const QString old = m_store.Open(Db(), m_session).ticket;
    m_clock.AdvanceMSecs(std::chrono::milliseconds(2h + 24h).count() - 1);
    const QString recent = m_store.Open(Db(), m_session).ticket;
    EXPECT_EQ(ResolveCode(old), kSessionExpiredCode);

    m_clock.AdvanceMSecs(2);
    m_store.Open(Db(), m_session);
    EXPECT_EQ(ResolveCode(old), kSessionNotFoundCode);
    EXPECT_EQ(ResolveCode(recent), 0);
    EXPECT_EQ(test::CoreRows(Db()).Count("sessions"), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, SessionStoreTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
