#include "Clock.h"
#include "ManualClock.h"

#include <gtest/gtest.h>

using namespace qor;

TEST(Clock, ManualClockIsTheCurrentClockWhileItLives)
{
    const QDateTime set(QDate(2024, 2, 29), QTime(23, 59, 30));
    {
        test::ManualClock clock(set);
        EXPECT_EQ(Now(), set);
        clock.AdvanceMSecs(45'000);
        EXPECT_EQ(Now(), QDateTime(QDate(2024, 3, 1), QTime(0, 0, 15)));
        EXPECT_EQ(Today(), QDate(2024, 3, 1));
    }
    EXPECT_LT(qAbs(Now().secsTo(QDateTime::currentDateTime())), 5);
}
