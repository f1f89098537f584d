/*
 * Checks what closing a cash session writes, who may close it and how often, and which receipts
 * its transaction range covers. SetUp gives desk 1 an open session with two events, so later event
 * counts start from 2. Tests store receipts directly, call the facade as Anna or Bo, then compare
 * the session's events and the open and last session ids. Closing times come from the manual
 * clock.
 */
#include "DataSetField.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

class CashAccountingTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        // The session is stored directly and has no end, so GetOpenCashSession finds it until a
        // test closes it.
        m_session = AddCashSession(m_desk1, At(2));
        AddCashEvent(m_session, 1, 0, At(2));
        AddCashEvent(m_session, 2, 500'0000, At(2));
    }

    // Counts the whole table and not one session, so an event written to a wrong session would
    // also change the number.
    int StoredEvents() { return test::CoreRows(Db()).Count(QStringLiteral("ec_session_events")); }
    // The first part of the answer is the session id, which is 0 when the cash register has no
    // open session.
    int OpenSessionOfDesk1() { return std::get<0>(FacadeProxy::Call(Anna(), GetOpenCashSession, m_desk1)); }

    test::ManualClock m_clock{At(2, 17)};
    int m_session = 0;
};

TEST_P(CashAccountingTest, ClosingAddsTheCashTotalAndTheClosedEventByTheCallerAndStopsTheSession)
{
    // The total expected below is 600 + 400 = 1000. Bo's receipt counts although Anna closes the
    // session, while the 250 receipt, stored with 3 where the others have 1, is left out, and so
    // is the 500 of the earlier event.
    AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(2, 9), m_annaDataId, 1, {{11, 0, 600'0000}}});
    AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(2, 10), m_boDataId, 1, {{11, 0, 400'0000}}});
    AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(2, 11), m_annaDataId, 3, {{11, 0, 250'0000}}});

    FacadeProxy::Call(Anna(), CloseCashSession, m_session);

    const FacadeDataSet events = FacadeProxy::Call(Anna(), GetSessionEvents, m_session);
    EXPECT_EQ(Column(*events, kEventType), QStringList({"1", "2", "6", "7"}));
    // Stepping back from the last row lands on the event of type 6, which holds the total; the
    // loop then checks user and time on it and on the type 7 event after it.
    events->Last();
    events->Prior();
    EXPECT_EQ(events->FieldByName(kAmount).AsCurrencyRaw(), 1'000'0000);
    for (; !events->Eof(); events->Next()) {
        EXPECT_EQ(events->FieldByName(kUserID).AsInteger(), m_annaUserId);
        EXPECT_EQ(events->FieldByName(kEventDate).AsDateTime(), At(2, 17));
    }
    EXPECT_EQ(events->FieldByName(kAmount).AsCurrencyRaw(), 0);
    EXPECT_EQ(OpenSessionOfDesk1(), 0);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetLastCashSessionID, m_desk1), m_session);
}

TEST_P(CashAccountingTest, ASessionIsClosedOnceAndOnlyByAUserOfItsCashRegister)
{
    // This desk lies at Anna's own unit but has no users, so the refusal comes from the cash
    // register's user list and not from unit membership.
    const int deskWithoutUsers = AddCashRegister(m_clinic, m_norrby, QStringLiteral("Desk 3"), {});
    const int sessionWithoutUsers = AddCashSession(deskWithoutUsers, At(2));
    const struct Case {
        const char* what;
        std::function<void()> close;
        int code;
    } cases[] = {
        {"a member of another unit", [&] { FacadeProxy::Call(Bo(), CloseCashSession, m_session); }, kNotUnitMember},
        {"no user of the cash register", [&] { FacadeProxy::Call(Anna(), CloseCashSession, sessionWithoutUsers); },
         kNotCashRegisterUserCode},
        {"an unknown session", [&] { FacadeProxy::Call(Anna(), CloseCashSession, 9999); }, kCashSessionNotFoundCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(test::FacadeErrorCodeOf(c.close), c.code);
        // A refused close must leave the two events from SetUp and keep the session open; a
        // half-done close would fail one of these two checks.
        EXPECT_EQ(StoredEvents(), 2);
        EXPECT_EQ(OpenSessionOfDesk1(), m_session);
    }

    FacadeProxy::Call(Anna(), CloseCashSession, m_session);
    // Two events from SetUp plus the two that closing adds. The test stops here if that fails, as
    // the later count of 4 would prove nothing.
    ASSERT_EQ(StoredEvents(), 4);
    // An hour later, the second close is still refused and adds no events.
    m_clock.Set(At(2, 18));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), CloseCashSession, m_session); }),
              kCashSessionAlreadyClosedCode);
    EXPECT_EQ(StoredEvents(), 4);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetLastCashSessionID, m_desk1), m_session);
}

TEST_P(CashAccountingTest, TheTransactionRangeIsTheSessionsFirstAndLastReceipt)
{
    // A session without receipts gives an empty data set, not an error and not a row of nulls.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetSessionTransactionRange, m_session)->IsEmpty());
    // Another session's receipt is stored first and has the earliest date, day 1, so a range that
    // ignored the session would start there.
    const int other = AddCashSession(m_desk2, At(1));
    AddStoredReceipt({other, m_desk2, m_clinic, m_norrby, At(1, 9), m_annaDataId, 1, {{11, 0, 1'0000}}});
    // The receipts are stored in the order day 3, day 2, day 4, so the first number and the first
    // date belong to different receipts. The date range must therefore be 2 to 4, not 3 to 4.
    AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(3, 10), m_annaDataId, 1, {{11, 0, 1'0000}}});
    AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(2, 9), m_boDataId, 3, {{11, 0, 1'0000}}});
    AddStoredReceipt({m_session, m_desk1, m_clinic, m_norrby, At(4, 11), m_annaDataId, 2, {{11, 0, 1'0000}}});

    const FacadeDataSet range = FacadeProxy::Call(Anna(), GetSessionTransactionRange, m_session);
    ASSERT_EQ(range->RecordCount(), 1);
    range->First();
    // Three receipts in a row give a last number 2 above the first. The difference is compared
    // because the test does not fix the numbers themselves.
    EXPECT_EQ(range->FieldByName(kMaxNumber).AsInteger() - range->FieldByName(kMinNumber).AsInteger(), 2);
    EXPECT_EQ(range->FieldByName(kMinTrDate).AsDateTime(), At(2, 9));
    EXPECT_EQ(range->FieldByName(kMaxTrDate).AsDateTime(), At(4, 11));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetSessionTransactionRange, m_session); }), kNotUnitMember);
}

INSTANTIATE_TEST_SUITE_P(Backends, CashAccountingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
