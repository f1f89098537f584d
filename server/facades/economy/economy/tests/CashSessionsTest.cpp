/*
 * Checks how cash sessions are opened and found again and how events are added to them.
 * OpenSession and NewEvents fill the empty data sets that the facade hands out and the tests save
 * them, so the server's checks are exercised on rows like a client's. Sessions that must already
 * be closed or belong to someone else are stored directly with AddCashSession. After refusals, row
 * counts show that nothing was stored.
 */
#include "DataSetField.h"
#include "EconomyWorld.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// There is no common session from a SetUp here, so every test starts with empty session and event
// tables and makes what it needs.
class CashSessionsTest : public test::EconomyWorld {
protected:
    // Goes through the facade and so meets its checks, unlike AddCashSession, which stores a row
    // directly. Returns the new session's id; a refusal has to be caught around the call.
    int OpenSession(const FacadeSession& caller, int ecCashRegId, const QDateTime& start = At(2))
    {
        const FacadeDataSet session = FacadeProxy::Call(caller, NewCashSession);
        session->Append();
        session->FieldByName(kEcCashRegID).SetValue(ecCashRegId);
        session->FieldByName(kStart).SetValue(start);
        session->Post();
        return FacadeProxy::Call(caller, SaveCashSession, *session);
    }

    // One event row as a test describes it. Amount and user may be left out and are then sent as
    // 0.
    struct Event {
        int trSessionId;
        int ecCashRegId;
        int eventType;
        qint64 amount = 0;
        // Sent to the server, but the stored event is expected to carry the caller instead.
        int userId = 0;
    };

    // Returns the rows unsaved, so a test can choose whether saving them should succeed. They
    // share one event time, day 2 at 9.
    FacadeDataSet NewEvents(const QList<Event>& events)
    {
        FacadeDataSet rows = FacadeProxy::Call(Anna(), NewSessionEvents);
        for (const Event& event : events) {
            rows->Append();
            rows->FieldByName(kTrSessionID).SetValue(event.trSessionId);
            rows->FieldByName(kEcCashRegID).SetValue(event.ecCashRegId);
            rows->FieldByName(kEventDate).SetValue(At(2, 9));
            rows->FieldByName(kEventType).SetValue(event.eventType);
            rows->FieldByName(kUserID).SetValue(event.userId);
            rows->FieldByName(kAmount).SetAsCurrencyRaw(event.amount);
            rows->Post();
        }
        return rows;
    }

    // Counts the events of all sessions, so a row stored under another session is noticed too.
    int StoredEvents() { return test::CoreRows(Db()).Count(QStringLiteral("ec_session_events")); }
};

TEST_P(CashSessionsTest, ACashRegisterHasOneOpenSessionWhichOthersJoin)
{
    // Without an open session the answer is id 0 and a null time, not an error.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetOpenCashSession, m_desk1), std::make_tuple(0, QDateTime()));
    const int session = OpenSession(Anna(), m_desk1, At(2));
    ASSERT_GT(session, 0);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetOpenCashSession, m_desk1), std::make_tuple(session, At(2)));

    // The later start does not replace the open session: opening is refused, and a client joins by
    // asking GetOpenCashSession for the id and start it already has.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { OpenSession(Anna(), m_desk1, At(3)); }), kCashSessionOpenCode);
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("ec_cash_sessions")), 1);
    // The limit is per cash register, so desk 2 can open its own session while desk 1 has one, and
    // desk 1's answer stays the same.
    const int other = OpenSession(Anna(), m_desk2, At(3));
    EXPECT_NE(other, session);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetOpenCashSession, m_desk1), std::make_tuple(session, At(2)));
}

TEST_P(CashSessionsTest, ASaveOpensExactlyOneNewSession)
{
    // Each row would be valid alone, as the desks differ and neither has an open session; the
    // number of rows is what gets refused.
    const FacadeDataSet two = FacadeProxy::Call(Anna(), NewCashSession);
    for (const int desk : {m_desk1, m_desk2}) {
        two->Append();
        two->FieldByName(kEcCashRegID).SetValue(desk);
        two->Post();
    }
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveCashSession, *two); }), kOneSessionAtATimeCode);

    // An empty data set gets the same error as one with two rows, so a save without rows does not
    // pass silently.
    const FacadeDataSet none = FacadeProxy::Call(Anna(), NewCashSession);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveCashSession, *none); }), kOneSessionAtATimeCode);
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("ec_cash_sessions")), 0);
}

TEST_P(CashSessionsTest, TheLastSessionIsTheNewestClosedOne)
{
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetLastCashSessionID, m_desk1), 0);
    // Around the expected session, closed on day 2, lie an older closed one, a newer one of
    // another desk and a newer one that is still open. Each would be returned if the order, the
    // desk or the closed state were ignored.
    AddCashSession(m_desk1, At(1), At(1, 17));
    const int newest = AddCashSession(m_desk1, At(2), At(2, 17));
    AddCashSession(m_desk2, At(3), At(3, 17));
    OpenSession(Anna(), m_desk1, At(4));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetLastCashSessionID, m_desk1), newest);
}

TEST_P(CashSessionsTest, EventsAreAddedWithTheCallerAsUserAndExactAmounts)
{
    const int session = OpenSession(Anna(), m_desk1);
    // The second event names Bo as its user and the others name 0, yet all three are expected back
    // with Anna. The amounts cover zero, a large odd value and a negative one.
    const FacadeDataSet events = NewEvents(
        {{session, m_desk1, 1}, {session, m_desk1, 2, 12'345'678, m_boUserId}, {session, m_desk1, 101, -5'000}});
    FacadeProxy::Call(Anna(), SaveSessionEvents, *events);

    const FacadeDataSet stored = FacadeProxy::Call(Anna(), GetSessionEvents, session);
    EXPECT_EQ(Column(*stored, kEventType), QStringList({"1", "2", "101"}));
    const QString anna = QString::number(m_annaUserId);
    EXPECT_EQ(Column(*stored, kUserID), QStringList({anna, anna, anna}));
    QList<qint64> amounts;
    for (stored->First(); !stored->Eof(); stored->Next())
        amounts << stored->FieldByName(kAmount).AsCurrencyRaw();
    // Compared as raw integers, so rounding through a floating-point number would show up.
    EXPECT_EQ(amounts, QList<qint64>({0, 12'345'678, -5'000}));
}

TEST_P(CashSessionsTest, AnEventThatDoesNotFitItsSessionIsRefusedAndTheWholeSaveStoresNothing)
{
    const int session = OpenSession(Anna(), m_desk1);
    // Already closed and on desk 2, so that its event can name the right cash register and fail
    // solely because the session is closed.
    const int closed = AddCashSession(m_desk2, At(1), At(1, 17));
    // The event types sit just outside the accepted values: 0 lies below 1, 9 follows 8, and 100
    // comes right before 101. The other fields of those rows are valid.
    const struct Case {
        const char* what;
        Event event;
        int code;
    } cases[] = {
        {"a session that does not exist", {9999, m_desk1, 8}, kCashSessionNotFoundCode},
        {"another cash register than the session's", {session, m_desk2, 8}, kEventOfAnotherCashRegisterCode},
        {"a closed session", {closed, m_desk2, 8}, kCashSessionClosedCode},
        {"event type 0", {session, m_desk1, 0}, kUnknownEventTypeCode},
        {"event type 9", {session, m_desk1, 9}, kUnknownEventTypeCode},
        {"event type 100", {session, m_desk1, 100}, kUnknownEventTypeCode},
        {"event type 107", {session, m_desk1, 107}, kUnknownEventTypeCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The valid event goes first. A count of 0 afterwards shows that it was not kept when the
        // second one was refused.
        const FacadeDataSet events = NewEvents({{session, m_desk1, 8}, c.event});
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveSessionEvents, *events); }), c.code);
        EXPECT_EQ(StoredEvents(), 0);
    }
}

TEST_P(CashSessionsTest, StoredEventsAndSessionsAreNotChanged)
{
    const int session = OpenSession(Anna(), m_desk1);
    FacadeProxy::Call(Anna(), SaveSessionEvents, *NewEvents({{session, m_desk1, 1}}));
    const FacadeDataSet stored = FacadeProxy::Call(Anna(), GetSessionEvents, session);
    stored->First();
    // Editing a fetched row makes it a change and not a new row, which SaveSessionEvents refuses.
    stored->Edit();
    stored->FieldByName(kAmount).SetAsCurrencyRaw(1);
    stored->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveSessionEvents, *stored); }), kOnlyNewRowsCode);
    // The same data set is used again, now with the row deleted; a deletion gets the same error as
    // an edit.
    stored->First();
    stored->Delete();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveSessionEvents, *stored); }), kOnlyNewRowsCode);
    EXPECT_EQ(StoredEvents(), 1);
}

TEST_P(CashSessionsTest, EverySessionOperationIsForTheCashRegistersUsersAtItsUnit)
{
    // Bo's desk is at Norrby, where Anna is a member, so she passes the unit check and fails at
    // the list of users.
    const int bosDesk = AddCashRegister(m_clinic, m_norrby, QStringLiteral("Bo's desk"), {m_boUserId});
    const int annasSession = OpenSession(Anna(), m_desk1);
    const int bosSession = AddCashSession(bosDesk, At(2));
    const struct Case {
        const char* what;
        int ecCashRegId;
        int trSessionId;
        int code;
    } cases[] = {
        {"a cash register that does not exist", 9999, annasSession, kCashRegisterNotFoundCode},
        {"a cash register of a unit she is no member of", m_deskS, annasSession, kNotUnitMember},
        {"a cash register she is not a user of", bosDesk, bosSession, kNotCashRegisterUserCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The three operations that take a cash register id must agree on the error code, so a
        // check dropped from one of them fails here.
        const std::function<void()> calls[] = {
            [&] { FacadeProxy::Call(Anna(), GetOpenCashSession, c.ecCashRegId); },
            [&] { FacadeProxy::Call(Anna(), GetLastCashSessionID, c.ecCashRegId); },
            [&] { OpenSession(Anna(), c.ecCashRegId); },
        };
        for (const auto& call : calls)
            EXPECT_EQ(test::FacadeErrorCodeOf(call), c.code);
    }
    // These calls name a session and no cash register of their own; the access check has to go by
    // the cash register the session belongs to.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetSessionEvents, bosSession); }),
              kNotCashRegisterUserCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetSessionEvents, 9999); }), kCashSessionNotFoundCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  // The event fits its session and its cash register, which leaves the caller as
                  // the reason for the refusal.
                  FacadeProxy::Call(Anna(), SaveSessionEvents, *NewEvents({{bosSession, bosDesk, 8}}));
              }),
              kNotCashRegisterUserCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, CashSessionsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
