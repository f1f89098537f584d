/*
 * Checks through facade calls what the history of cash sessions shows a user: the module's
 * registers, their closed sessions and one register's events. Each test first adds sessions and
 * events with the world's helpers, then calls as Anna or Bo and compares the returned rows. The
 * since argument counts as a day, so its hour must not drop earlier rows of that day.
 */
#include "DataSetField.h"
#include "EcSessionHistoryFacade.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace sessionhistory = EcSessionHistoryFacade;

using test::kCrown;
class SessionHistoryTest : public test::EconomyWorld {
protected:
    test::ManualClock m_clock{At(20, 14)};
};

TEST_P(SessionHistoryTest, TheCallersRegistersOfTheModuleWithTheirClosedSessionsSinceTheDay)
{
    AddCashSession(m_desk1, At(1), At(1, 17));
    // Diff comes from the amounts of events 4 and 5: 30 - 10 = 20 crowns. Event 7 carries no
    // amount, and only the session that has one names Anna in ClosedBy.
    const int counted = AddCashSession(m_desk1, At(5), At(5, 17));
    AddCashEvent(counted, 4, 10 * kCrown, At(5, 16));
    AddCashEvent(counted, 5, 30 * kCrown, At(5, 16));
    AddCashEvent(counted, 7, 0, At(5, 17));
    const int quiet = AddCashSession(m_desk2, At(6), At(6, 17));
    AddCashSession(m_desk2, At(7));

    const FacadeDataSet registers = FacadeProxy::Call(Anna(), sessionhistory::GetCashRegisters, m_clinic);
    EXPECT_EQ(Column(*registers, QStringLiteral("Name")), QStringList({QStringLiteral("Desk 1"), QStringLiteral("Desk 2")}));

    // The session closed at 17:00 on the 5th is listed although 23:00 is asked for. The one closed
    // on the 1st is too early, and Desk 2's session of the 7th has no end.
    const FacadeDataSet sessions = FacadeProxy::Call(Anna(), sessionhistory::GetClosedCashSessions, m_clinic, At(5, 23));
    EXPECT_EQ(Column(*sessions, QStringLiteral("TrSessionID")), QStringList({QString::number(counted), QString::number(quiet)}));
    sessions->First();
    EXPECT_EQ(sessions->FieldByName(QStringLiteral("Diff")).AsCurrencyRaw(), 20 * kCrown);
    EXPECT_EQ(sessions->FieldByName(QStringLiteral("ClosedBy")).AsInteger(), m_annaUserId);
    EXPECT_EQ(sessions->FieldByName(QStringLiteral("CashRegName")).AsString(), QStringLiteral("Desk 1"));
    sessions->Next();
    EXPECT_EQ(sessions->FieldByName(QStringLiteral("Diff")).AsCurrencyRaw(), 0);
    EXPECT_EQ(sessions->FieldByName(QStringLiteral("ClosedBy")).AsInteger(), 0);
}

TEST_P(SessionHistoryTest, ARegistersEventsSinceTheDayAreReadByItsUsersOnly)
{
    const int session = AddCashSession(m_desk1, At(1));
    AddCashEvent(session, 1, 500 * kCrown, At(1, 8));
    AddCashEvent(session, 3, 200 * kCrown, At(9, 12));
    // The event at 12:00 lies before the 18:00 asked for but on the same day, so it stays.
    const FacadeDataSet events = FacadeProxy::Call(Anna(), sessionhistory::GetCashRegisterEvents, m_desk1, At(9, 18));
    ASSERT_EQ(events->RecordCount(), 1);
    events->First();
    EXPECT_EQ(events->FieldByName(QStringLiteral("EventType")).AsInteger(), 3);
    EXPECT_EQ(events->FieldByName(QStringLiteral("Amount")).AsCurrencyRaw(), 200 * kCrown);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), sessionhistory::GetCashRegisterEvents, m_desk1, At(1)); }),
              kNotUnitMember);
    const FacadeDataSet bosRegisters = FacadeProxy::Call(Bo(), sessionhistory::GetCashRegisters, m_clinic);
    EXPECT_EQ(Column(*bosRegisters, QStringLiteral("Name")), QStringList{QStringLiteral("Desk S")});
}

INSTANTIATE_TEST_SUITE_P(Backends, SessionHistoryTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
