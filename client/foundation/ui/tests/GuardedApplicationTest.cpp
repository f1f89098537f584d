/*
 * Lets exceptions escape from timer slots and checks that the application object made in main()
 * catches them and the event loop goes on. LoopCarriesOnAfter supplies the loop, ScriptedDialogs
 * answers and records the messages, and the log fixture returns the logged texts, so a failure is
 * followed to both outputs. An ended session takes another path: it is logged, but calls the
 * relogin handler instead of showing a message.
 */
#include "ErrorLogFixture.h"
#include "FacadeErrors.h"
#include "ScriptedDialogs.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace qor::test {
namespace {

class GuardedApplicationTest : public ErrorLogFixture {
protected:
    // Runs an event loop in which a timer's slot throws; a later timer ends the loop.
    // True when the loop reached the later timer.
    static bool LoopCarriesOnAfter(const std::function<void()>& failingSlot)
    {
        // Both timers are queued before exec() and fire in that order, so the second slot runs
        // only if the exception from the first did not leave exec().
        QEventLoop loop;
        bool reachedNext = false;
        QTimer::singleShot(0, failingSlot);
        QTimer::singleShot(0, &loop, [&] {
            reachedNext = true;
            loop.quit();
        });
        loop.exec();
        return reachedNext;
    }

    ScriptedDialogs dialogs;
};

TEST_F(GuardedApplicationTest, AnExceptionFromASlotIsShownLoggedAndTheLoopCarriesOn)
{
    const struct {
        const char* name;
        std::function<void()> thrown;
        QString shown;
    } cases[] = {
        {"a system exception", [] { throw Exception(QStringLiteral("The note could not be read")); },
         QStringLiteral("The note could not be read")},
        {"a failed facade call", [] { throw EOleException(kCallFailed, QStringLiteral("Bad Gateway (502)")); },
         QStringLiteral("Bad Gateway (502)")},
        {"a standard exception", [] { throw std::runtime_error("vector too long"); }, QStringLiteral("vector too long")},
        {"anything else", [] { throw 42; }, QStringLiteral("Unhandled exception of an unknown type")},
    };
    QStringList logged;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer is queued first because the message opens inside the loop, before control
        // returns here.
        dialogs.AnswerMessage(mrOk);
        EXPECT_TRUE(LoopCarriesOnAfter(c.thrown));
        ASSERT_FALSE(dialogs.Calls().empty());
        EXPECT_EQ(dialogs.Calls().back().text, c.shown);
        EXPECT_EQ(dialogs.Calls().back().type, MsgDlgType::mtError);
        // The log puts a prefix before the text shown, except for the unknown type, whose shown
        // text already begins with it.
        logged.append(c.shown.startsWith(QLatin1String("Unhandled")) ? c.shown
                                                                     : QStringLiteral("Unhandled exception: ") + c.shown);
    }
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    EXPECT_EQ(LoggedTexts(), logged);
}

TEST_F(GuardedApplicationTest, AnEndedSessionStartsTheReloginInsteadOfAMessage)
{
    int relogins = 0;
    SetSessionEndedHandler([&relogins] { ++relogins; });
    NotifySessionStarted();
    EXPECT_TRUE(LoopCarriesOnAfter([] { RaiseFacadeError(kSessionExpiredCode); }));
    // The handler refers to the local counter, so it is removed before the counter goes out of
    // scope.
    SetSessionEndedHandler(nullptr);

    EXPECT_EQ(relogins, 1);
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(LoggedTexts().size(), 1);
}

} // namespace
} // namespace qor::test
