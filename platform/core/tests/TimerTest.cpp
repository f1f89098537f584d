#include "ManualClock.h"
#include "ManualTimers.h"
#include "Timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <vector>

namespace qor::test {
namespace {

struct Recorder {
    std::vector<std::pair<QString, qint64>> ticks;
    ManualClock* clock = nullptr;
    void Connect(Timer& timer, const QString& name)
    {
        QObject::connect(&timer, &Timer::timeout,
                         [this, name] { ticks.emplace_back(name, clock ? clock->Now().time().msecsSinceStartOfDay() : 0); });
    }
};

TEST(ManualTimersTest, FiresDueTicksInTimeOrderAndMovesTheClock)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    ManualTimers timers(&clock);
    Recorder recorder;
    recorder.clock = &clock;
    Timer repeating;
    Timer once;
    once.SetSingleShot(true);
    recorder.Connect(repeating, "repeating");
    recorder.Connect(once, "once");
    repeating.Start(200);
    once.Start(300);

    timers.Advance(650);

    const qint64 ten = QTime(10, 0).msecsSinceStartOfDay();
    const std::vector<std::pair<QString, qint64>> expected = {
        {"repeating", ten + 200}, {"once", ten + 300}, {"repeating", ten + 400}, {"repeating", ten + 600}};
    EXPECT_EQ(recorder.ticks, expected);
    EXPECT_EQ(clock.Now(), QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0, 650)));
    EXPECT_TRUE(repeating.IsActive());
    EXPECT_FALSE(once.IsActive());
    EXPECT_EQ(timers.ActiveCount(), 1);
}

TEST(ManualTimersTest, RestartingPostponesAndStoppingOrDeletingEndsTicks)
{
    ManualTimers timers;
    Recorder recorder;
    Timer restarted;
    recorder.Connect(restarted, "restarted");
    restarted.Start(200);
    timers.Advance(150);
    restarted.Start();
    timers.Advance(150);
    EXPECT_TRUE(recorder.ticks.empty());
    timers.Advance(50);
    EXPECT_EQ(recorder.ticks.size(), 1u);

    restarted.Stop();
    auto* deleted = new Timer;
    deleted->Start(10);
    QObject::connect(deleted, &Timer::timeout, [deleted] { delete deleted; });
    timers.Advance(1000);
    EXPECT_EQ(recorder.ticks.size(), 1u);
    EXPECT_EQ(timers.ActiveCount(), 0);
}

TEST(ManualTimersTest, TimersStopWhenTheServiceGoes)
{
    Timer timer;
    {
        ManualTimers timers;
        timer.Start(100);
        EXPECT_TRUE(timer.IsActive());
    }
    EXPECT_FALSE(timer.IsActive());
}

TEST(EventLoopTimerTest, ASingleShotTimerTicksOnceFromTheEventLoop)
{
    Timer timer;
    timer.SetSingleShot(true);
    int ticks = 0;
    QEventLoop loop;
    QObject::connect(&timer, &Timer::timeout, [&] {
        ++ticks;
        loop.quit();
    });
    timer.Start(0);
    loop.exec();
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.IsActive());
}

} // namespace
} // namespace qor::test
