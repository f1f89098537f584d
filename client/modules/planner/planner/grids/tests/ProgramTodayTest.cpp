#include "ManualClock.h"
#include "PlannerTestSupport.h"
#include "SPMonth.h"
#include "ZVOneVerticalDayPlanner.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <functional>

namespace qor {
namespace {

using namespace test;

const QDate kProgramDay(2026, 1, 7); // a Wednesday, not the machine's day

// Each grid opens on the program's day.
TEST(ProgramTodayTest, EveryGridOpensOnTheProgramsDay)
{
    const ManualClock clock(QDateTime(kProgramDay, QTime(10, 0)));
    struct Case {
        const char* grid;
        std::function<QDate()> shown;
        QDate expected;
    };
    const Case cases[] = {
        {"day planner", [] { return DateOf(TSPDayPlanner().Date()); }, kProgramDay},
        {"month planner", [] { return DateOf(TSPMonthPlanner().MonthStart()); }, QDate(2026, 1, 1)},
        {"one-day strip", [] { return DateOf(TZVOneVerticalDayPlanner().Date()); }, kProgramDay},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown(), c.expected) << c.grid;
}

// The x of the strip's red time line, or -1 without one.
int TimeLineX(TZVOneVerticalDayPlanner& strip)
{
    const QImage image = strip.viewport()->grab().toImage();
    const QRect area = strip.CellsArea();
    const int y = area.center().y();
    for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixelColor(x, y) == QColor(Qt::red))
            return x;
    return -1;
}

// The time line marks the program's "now" on the program's today and on no other day.
TEST(ProgramTodayTest, TheStripsTimeLineStandsAtTheProgramsNow)
{
    ManualClock clock(QDateTime(kProgramDay, QTime(10, 0)));
    TestSource source;
    TZVOneVerticalDayPlanner strip;
    strip.SetSource(&source);
    strip.SetResources({kAnna});
    strip.resize(900, 80);
    strip.show();
    QApplication::processEvents();
    int tenOClock = strip.CellsArea().left();
    for (int slot = 0; slot < 10 * RowsPerHour(strip.TimeScale()); ++slot)
        tenOClock += strip.SlotWidth(slot);
    EXPECT_EQ(TimeLineX(strip), tenOClock);

    strip.SetDate(DayNumber(kProgramDay.addDays(1)));
    EXPECT_EQ(TimeLineX(strip), -1) << "tomorrow has no time line";
    clock.Set(QDateTime(kProgramDay.addDays(1), QTime(10, 0)));
    strip.viewport()->update();
    EXPECT_EQ(TimeLineX(strip), tenOClock) << "until the program's clock reaches it";
}

} // namespace
} // namespace qor
