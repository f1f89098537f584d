/*
 * Opens and ends sessions straight in a session store at times set by hand, then asks the session
 * log facade what it recorded. The store and the embedded server work on the same database, so
 * what the store writes is what the facade reads. The fixture seeds one unit and three users, and
 * its helpers turn the served rows into short texts to compare. Since the clock stands still
 * unless it is set, every expected time is exact. The tests cover filters, order, ends of
 * sessions, paging and the refusal of callers without system administration.
 */
#include "AdminSessionLogFacade.h"
#include "AdminSessionLogOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ManualClock.h"
#include "ServerEndpoint.h"
#include "ServerTestData.h"
#include "SessionStore.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace sessions = AdminSessionLogFacade;

const QDate kDay(2026, 3, 2);

// The tests run once for each database backend; the embedded server behind them has the session
// log facade registered.
class AdminSessionLogFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminSessionLogFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp only leaves that function, so this one must stop too before it
        // touches a database that may not be there.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_unit = rows.AddUnit("Norrby");
        m_anna = rows.AddUser({"anna", "pw"});
        m_annaData = rows.AddUserData(m_anna, "Anna Ek");
        m_bo = rows.AddUser({"bo", "pw"});
        m_boData = rows.AddUserData(m_bo, "Bo Ahl");
        m_admin = rows.AddUser({"sysadmin", "pw"});
        m_adminData = rows.AddUserData(m_admin, "System Admin");
    }

    // A login of the user at the time given, of the client program given.
    QString LogIn(int userId, int userDataId, const QDateTime& at, ClientType client = ClientType::QorClient)
    {
        // The clock must be set before the store is called, because the store is handed no time.
        m_clock.Set(at);
        Session session;
        session.userId = userId;
        session.userDataId = userDataId;
        session.unitId = m_unit;
        session.clientType = client;
        return m_store.Open(Db(), session).ticket;
    }

    void LogOut(const QString& ticket, const QDateTime& at)
    {
        m_clock.Set(at);
        m_store.End(Db(), ticket);
    }

    // "user|program|in hh:mm|out hh:mm" of each session of kDay served, asked by an
    // administrator who logs in for it the morning after.
    QStringList Find(const QString& application, int userId, int firstRow = 0)
    {
        // Logging the administrator in at 00:30 the next day keeps that session out of the rows of
        // kDay.
        m_clock.Set(QDateTime(kDay.addDays(1), QTime(0, 30)));
        const FacadeSession admin{kEmbeddedServerName, OpenSession(m_admin, m_unit, kSystemAdminLevel, m_adminData)};
        // The bounds are eight seconds apart in the afternoon, yet sessions of 08:00 and 23:59 are
        // expected back: only the days of the two times may count.
        const FacadeDataSet rows = FacadeProxy::Call(admin, sessions::FindSessions, application,
                                                     QDateTime(kDay, QTime(16, 28, 47)), QDateTime(kDay, QTime(16, 28, 55)),
                                                     userId, firstRow);
        QStringList texts;
        for (rows->First(); !rows->Eof(); rows->Next())
            texts << QStringList{rows->FieldByName("UserName").AsString(), rows->FieldByName("Application").AsString(),
                                 rows->FieldByName("LoginDateTime").AsDateTime().toString("HH:mm"),
                                 rows->FieldByName("LogOutDateTime").IsNull()
                                     ? QStringLiteral("open")
                                     : rows->FieldByName("LogOutDateTime").AsDateTime().toString("HH:mm")}
                         .join('|');
        return texts;
    }

    // Constructed before SetUp runs, so the rows are seeded with the clock at 07:00 of kDay.
    test::ManualClock m_clock{QDateTime(kDay, QTime(7, 0))};
    // Works with the idle timeout the server has by default.
    SessionStore m_store{ServerOptions{}.sessionIdleTimeout};
    int m_unit = 0;
    int m_anna = 0;
    int m_annaData = 0;
    int m_bo = 0;
    int m_boData = 0;
    int m_admin = 0;
    int m_adminData = 0;
};

TEST_P(AdminSessionLogFacadeTest, EveryLoginIsLoggedWithItsEndAndFilteredByProgramUserAndDays)
{
    const QString annaMorning = LogIn(m_anna, m_annaData, QDateTime(kDay, QTime(8, 0)));
    LogOut(annaMorning, QDateTime(kDay, QTime(9, 30)));
    LogIn(m_bo, m_boData, QDateTime(kDay, QTime(10, 0)), ClientType::QorAdmin);
    // An hour before kDay begins, so this session must be missing from every answer below.
    LogIn(m_anna, m_annaData, QDateTime(kDay.addDays(-1), QTime(23, 0)));
    LogIn(m_anna, m_annaData, QDateTime(kDay, QTime(23, 59)));

    // An empty program and user 0 leave that filter out. Rows come newest login first, whatever
    // order the logins were made in, and a session that has not ended reads "open".
    const struct {
        const char* application;
        int user;
        QStringList expected;
    } cases[] = {
        {"", 0, {"Anna Ek|QorClient|23:59|open", "Bo Ahl|QorAdmin|10:00|open", "Anna Ek|QorClient|08:00|09:30"}},
        {"QorAdmin", 0, {"Bo Ahl|QorAdmin|10:00|open"}},
        {"", m_anna, {"Anna Ek|QorClient|23:59|open", "Anna Ek|QorClient|08:00|09:30"}},
        {"QorAdmin", m_anna, {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Find(each.application, each.user), each.expected) << each.application << "/" << each.user;

    const FacadeDataSet programs = FacadeProxy::Call(
        {kEmbeddedServerName, OpenSession(m_admin, m_unit, kSystemAdminLevel, m_adminData)}, sessions::GetApplications);
    QStringList names;
    for (programs->First(); !programs->Eof(); programs->Next())
        names << programs->FieldByName("Application").AsString();
    // Each program is named once, in alphabetical order, though several sessions used the same
    // one.
    EXPECT_EQ(names, (QStringList{"QorAdmin", "QorClient"}));
}

TEST_P(AdminSessionLogFacadeTest, ASessionEndedForAllOfAUserOrLeftIdleGetsItsEnd)
{
    LogIn(m_bo, m_boData, QDateTime(kDay, QTime(8, 0)));
    LogIn(m_bo, m_boData, QDateTime(kDay, QTime(8, 10)));
    m_clock.Set(QDateTime(kDay, QTime(8, 20)));
    // Both sessions of the user get the same end, the 08:20 of the clock.
    m_store.EndAllOf(Db(), m_bo);
    EXPECT_EQ(Find("", m_bo), (QStringList{"Bo Ahl|QorClient|08:10|08:20", "Bo Ahl|QorClient|08:00|08:20"}));

    LogIn(m_anna, m_annaData, QDateTime(kDay, QTime(9, 0)));
    // A login days after clears the idle session away; its log keeps when it was last used.
    LogIn(m_bo, m_boData, QDateTime(kDay.addDays(2), QTime(10, 0)));
    // The end is the 09:00 of the last use, not the time two days later when the session was
    // cleared.
    EXPECT_EQ(Find("", m_anna), QStringList{"Anna Ek|QorClient|09:00|09:00"});
}

TEST_P(AdminSessionLogFacadeTest, PagesThroughTheSessionsWithoutLosingOrRepeatingOne)
{
    // One login a minute makes the time identify the row. The minutes stay within kDay up to a
    // page of 958 rows, as 960 minutes after 08:00 it is midnight.
    for (int minute = 0; minute < sessions::kSessionPageRows + 2; ++minute)
        LogIn(m_anna, m_annaData, QDateTime(kDay, QTime(8, 0).addSecs(60 * minute)));
    const QStringList first = Find("", m_anna);
    // The second page starts at the row after the last one served. Of the page size plus two
    // sessions, the first page leaves the two oldest, 08:01 and 08:00.
    const QStringList second = Find("", m_anna, int(first.size()));
    EXPECT_EQ(first.size(), sessions::kSessionPageRows);
    EXPECT_EQ(first.last(), "Anna Ek|QorClient|08:02|open");
    EXPECT_EQ(second, (QStringList{"Anna Ek|QorClient|08:01|open", "Anna Ek|QorClient|08:00|open"}));
}

TEST_P(AdminSessionLogFacadeTest, RefusesAnyoneButASystemAdministrator)
{
    // An administrator of a unit is the nearest level below the one needed, so this shows that
    // administering a unit is not enough.
    const FacadeSession anna{kEmbeddedServerName, OpenSession(m_anna, m_unit, kUnitAdminLevel, m_annaData)};
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(anna, sessions::GetApplications); },
        [&] { FacadeProxy::Call(anna, sessions::GetUsers); },
        [&] { FacadeProxy::Call(anna, sessions::FindSessions, "", QDateTime(kDay, {}), QDateTime(kDay, {}), 0, 0); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(test::FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminSessionLogFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
