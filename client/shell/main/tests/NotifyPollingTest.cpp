/*
 * Checks the minute timer that polls the modules of the open containers, and what happens when
 * polling fails. Test modules count their ticks while the fixture's timers are advanced by hand.
 * The tests cover closing a casebook during a tick, nested event loops, the desktop lock and an
 * expired session. The parameterised test passes raised errors straight to HandlePollingFailure
 * and watches for a new login.
 */
#include "DesktopSessionLock.h"
#include "FacadeErrors.h"
#include "MainWindowFixture.h"
#include "NotifyPolling.h"
#include "ParamName.h"

namespace qor::test {
namespace {

// The test module of every container counts the minute ticks.
class PollingTest : public ContainerTest {
protected:
    // One count for each container in window order, so {1, 1} is "My work" and then the casebook.
    // A container without a test module gives -1, which cannot be mistaken for 0 ticks.
    QList<int> Ticks()
    {
        QList<int> ticks;
        for (int index = 0; index < Window().ContainerCount(); ++index) {
            TShellTestModule* module = ShellTestModuleOf(Window().ContainerAt(index)->Modules());
            ticks.append(module ? module->timerTicks : -1);
        }
        return ticks;
    }

    void ShowWithCasebook()
    {
        ShowAndLogIn(QStringLiteral("anna"));
        Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
        // Logging in and opening the casebook must not tick by themselves, so the tests can count
        // from 0.
        ASSERT_EQ(Ticks(), (QList<int>{0, 0}));
    }
};

TEST_F(PollingTest, EveryMinuteTheModulesOfEveryContainerAreTicked)
{
    ShowWithCasebook();

    // One millisecond short of the minute nothing may happen; the next one completes 60000.
    m_timers.Advance(59999);
    EXPECT_EQ(Ticks(), (QList<int>{0, 0}));
    m_timers.Advance(1);
    EXPECT_EQ(Ticks(), (QList<int>{1, 1}));
    m_timers.Advance(60000);
    EXPECT_EQ(Ticks(), (QList<int>{2, 2}));
    EXPECT_TRUE(NotifyTimer().IsActive());
}

TEST_F(PollingTest, ACasebookThatAModuleClosedDuringTheTickIsNotPolled)
{
    ShowWithCasebook();
    // "My work" comes first in the polling order and closes the casebook from inside its own tick.
    // The casebook must then be skipped in the same round, which leaves a single count.
    ShellTestModuleOf(Window().MyWorkContainer()->Modules())->onTick = [this] {
        Window().ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]"));
    };

    m_timers.Advance(60000);

    EXPECT_EQ(Ticks(), QList<int>{1});
    m_timers.Advance(60000);
    EXPECT_EQ(Ticks(), QList<int>{2});
}

// A modal window opened by a module's hook (the new-mail pop-up) runs its own loop: the minutes
// passing there reach no module until the hook returns.
TEST_F(PollingTest, TicksDuringAModulesModalWindowAreNotDelivered)
{
    ShowWithCasebook();
    // The hook lets three minutes pass inside its own tick. If those ticks were delivered, the
    // counts would rise above 1; the flag keeps such a delivery from calling the hook without end.
    bool inHook = false;
    ShellTestModuleOf(Window().MyWorkContainer()->Modules())->onTick = [this, &inHook] {
        if (inHook)
            return;
        inHook = true;
        m_timers.Advance(180000);
        inHook = false;
    };

    m_timers.Advance(60000);
    EXPECT_EQ(Ticks(), (QList<int>{1, 1}));
    EXPECT_TRUE(NotifyTimer().IsActive());
}

TEST_F(PollingTest, TheDesktopLockPausesThePollingUntilTheUnlock)
{
    ShowWithCasebook();
    auto* sessionLock = Window().findChild<TDesktopSessionLock*>(QStringLiteral("SessionEvent1"));
    ASSERT_NE(sessionLock, nullptr);

    emit sessionLock->Locked();
    // The three minutes spent locked are not made up for: after the unlock, one more minute gives
    // one tick.
    m_timers.Advance(180000);
    EXPECT_EQ(Ticks(), (QList<int>{0, 0}));
    EXPECT_FALSE(NotifyTimer().IsActive());

    emit sessionLock->Unlocked();
    m_timers.Advance(60000);
    EXPECT_EQ(Ticks(), (QList<int>{1, 1}));
}

TEST_F(PollingTest, AnUnlockWithoutSessionStartsNothing)
{
    Window().SessionEvent1SessionUnLock();
    EXPECT_FALSE(NotifyTimer().IsActive());
}

TEST_F(PollingTest, NothingIsPolledOnceTheServerEndedTheSession)
{
    ShowWithCasebook();
    // Events still waiting from the login and the opening are delivered first, so they do not mix
    // with the expiry.
    QCoreApplication::sendPostedEvents();
    ExpireTheSession();

    m_timers.Advance(60000);

    EXPECT_EQ(Ticks(), (QList<int>{0, 0}));
}

struct FailureCase {
    const char* name;
    std::function<void()> raise;
    bool endsSession;
};

class PollingFailureTest : public PollingTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    // Raises the case's error and hands over what was caught, so the handler gets a real exception
    // by its base class. The result tells whether it counted as the end of the session.
    bool Handle()
    {
        try {
            GetParam().raise();
        } catch (const std::exception& error) {
            return HandlePollingFailure(error);
        }
        ADD_FAILURE() << "nothing was raised";
        return false;
    }
};

// A session the server ended asks once for the login again, however often the polling meets
// it; everything else is only logged and leaves the session as it is.
TEST_P(PollingFailureTest, OnlyAnEndedSessionReachesTheSessionHandling)
{
    ShowWithCasebook();
    QCoreApplication::sendPostedEvents();
    const QString ticket = Window().UserRec().ticket;

    // The failure is handled twice on purpose: the second call must give the same result without
    // leading to another login.
    EXPECT_EQ(Handle(), GetParam().endsSession);
    EXPECT_EQ(Handle(), GetParam().endsSession);
    EXPECT_EQ(Window().IsLoggedIn(), !GetParam().endsSession);

    // The login answer is prepared before the posted events run, because the new login opens from
    // there.
    if (GetParam().endsSession)
        ExpectLogin(QStringLiteral("anna"));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();

    // The first entry is the login from ShowWithCasebook. An ended session adds exactly one more,
    // although it was reported twice.
    ASSERT_EQ(m_seen.size(), GetParam().endsSession ? 2u : 1u);
    if (GetParam().endsSession) {
        EXPECT_EQ(m_seen[1].message, "Ticket has expired. Try logging in again.");
    }
    EXPECT_TRUE(Window().IsLoggedIn());
    // A changed ticket shows that a new session was started, while the open containers stay as
    // they were.
    EXPECT_EQ(Window().UserRec().ticket == ticket, !GetParam().endsSession);
    EXPECT_EQ(Window().ContainerCount(), 2);
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// The code just after kSessionNotFoundCode is included to show that a neighbouring server error
// does not end the session.
INSTANTIATE_TEST_SUITE_P(
    Failures, PollingFailureTest,
    ::testing::Values(FailureCase{"TicketExpired", [] { RaiseFacadeError(kSessionExpiredCode); }, true},
                      FailureCase{"SessionNotFound", [] { RaiseFacadeError(kSessionNotFoundCode); }, true},
                      FailureCase{"OtherServerError", [] { RaiseFacadeError(kSessionNotFoundCode + 1); }, false},
                      FailureCase{"CallFailed", [] { throw EOleException(kCallFailed, QStringLiteral("connection lost")); },
                                  false},
                      FailureCase{"NotAFacadeError", [] { throw Exception(QStringLiteral("module failed")); }, false}),
    test::ParamName{});

} // namespace
} // namespace qor::test
