/*
 * Exercises the month planner: a grid of six weeks by seven days, repeated per resource when
 * grouped. The fixture shows a planner on a recording test source; the tests set resources,
 * grouping and date, then compare cell dates, hit tests, hints, drops and the ranges asked of the
 * source. Items lie in one display list per week, so an item that crosses a week end has a part in
 * two lists. Template and free slot modes are tested with sources of their own, and the free slot
 * bars also directly through their geometry function.
 */
#include "SPFreeSlotSource.h"
#include "SPMonth.h"

#include "PlannerTestSupport.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace test;

TDateTime Day(int year, int month, int day)
{
    return DayNumber(QDate(year, month, day));
}

// A shown month planner on a test source.
struct MonthFixture : ::testing::Test {
    // Declared before the planner, so it is destroyed after it and the pointer given to SetSource
    // stays valid for the planner's whole life.
    TestSource source;
    TSPMonthPlanner planner;

    MonthFixture()
    {
        planner.resize(900, 640);
        planner.SetSource(&source);
        planner.show();
        // Delivers the pending show and resize events, so the columns and rows have their sizes
        // before a test asks for coordinates.
        QApplication::processEvents();
    }
    // Column bounds are used as they are, while RowTop counts from the top of the cells area, so
    // that top has to be added for the vertical position.
    QPoint CellCentre(int col, int row) const
    {
        const TSPPlannerColumn& column = planner.Column(col);
        return QPoint((column.Left + column.Right) / 2,
                      planner.CellsRect().top() + planner.RowTop(row) + planner.RowHeight(row) / 2);
    }
};

TEST_F(MonthFixture, GridStartsOnTheWeekStart)
{
    struct Case {
        TDateTime date;
        TSPWeekStart weekStart;
        TDateTime gridStart;
        int offset;
        int days;
    };
    // The offset is the number of days shown before the first of the month. June 2025 begins on a
    // Sunday, so a Monday grid starts on 26 May with offset 6, while a Sunday grid starts on 1
    // June with offset 0.
    const Case cases[] = {
        {Day(2025, 6, 14), TSPWeekStart::wsMonday, Day(2025, 5, 26), 6, 30},
        {Day(2025, 9, 3), TSPWeekStart::wsMonday, Day(2025, 9, 1), 0, 30}, // begins on a Monday
        {Day(2025, 6, 14), TSPWeekStart::wsSunday, Day(2025, 6, 1), 0, 30},
        {Day(2024, 2, 10), TSPWeekStart::wsMonday, Day(2024, 1, 29), 3, 29}, // leap year
    };
    for (const Case& c : cases) {
        planner.SetWeekStart(c.weekStart);
        planner.SetDate(c.date);
        EXPECT_EQ(planner.GridStart(), c.gridStart) << DateOf(c.date).toString().toStdString();
        EXPECT_EQ(planner.MonthOffset(), c.offset);
        EXPECT_EQ(planner.DaysInMonth(), c.days);
        // The range is counted from the first of the month, not from the grid start. For June 2025
        // with Monday weeks it ends on 13 July, although the last cell is 6 July.
        EXPECT_EQ(planner.RangeEnd(), planner.MonthStart() + 42);
        TDateTime start = 0;
        TDateTime end = 0;
        // Column 6 of week 5 is day 5 * 7 + 6 = 41 of the grid. The end is exclusive, one day
        // after the start.
        planner.GetCellDates(6, 5, start, end);
        EXPECT_EQ(start, c.gridStart + 41) << "the last cell";
        EXPECT_EQ(end, start + 1);
    }
    planner.SetDate(Day(2025, 9, 3));
    EXPECT_EQ(DateOf(planner.GridStart() + 41), QDate(2025, 10, 12)) << "twelve days into the next month";
}

TEST_F(MonthFixture, BandsByDateStackAndByResourceSitSideBySide)
{
    planner.SetDate(Day(2025, 6, 1));
    planner.SetResources({kAnna, kMads, MakeResource(1, 12, QStringLiteral("Lab"))});
    planner.SetGroupBy(TSPGroupBy::grDate);
    // Three resources times six weeks. Row 7 is in band 7 / 6 = 1, which is Mads, and is that
    // band's week 7 % 6 = 1, so column 2 shows day 7 + 2 = 9 of the grid.
    EXPECT_EQ(planner.RowCount(), 18);
    EXPECT_EQ(planner.ColumnCount(), 7);
    EXPECT_EQ(planner.SideChars(), 3);
    EXPECT_EQ(planner.GetCellResource(0, 7)->ResourceID, 11);
    TDateTime start = 0;
    TDateTime end = 0;
    planner.GetCellDates(2, 7, start, end);
    EXPECT_EQ(start, planner.GridStart() + 9);

    planner.SetGroupBy(TSPGroupBy::grResource);
    EXPECT_EQ(planner.RowCount(), 6);
    // Now the bands lie side by side: three times seven columns. Column 15 falls in band 15 / 7 =
    // 2, the Lab, and column 8 is the second weekday of band 1, so in week 1 it is day 7 + 1 = 8.
    EXPECT_EQ(planner.ColumnCount(), 21);
    EXPECT_EQ(planner.HeaderRows(), 2);
    EXPECT_EQ(planner.ResourceAtPoint(CellCentre(15, 0))->ResourceID, 12);
    EXPECT_EQ(planner.GetCellResource(8, 0)->ResourceID, 11);
    planner.GetCellDates(8, 1, start, end);
    EXPECT_EQ(start, planner.GridStart() + 8);
    EXPECT_EQ(planner.DateAtPoint(CellCentre(8, 1)), start);
}

TEST_F(MonthFixture, AnEmptyDayIsHintedThroughAPassingItemOfItsResourceAndTheHeaderIsNot)
{
    planner.SetDate(Day(2025, 6, 1));
    planner.SetResources({kAnna, kMads});
    planner.SetGroupBy(TSPGroupBy::grResource);
    struct Asked {
        int resourceID;
        int unitID;
        TDateTime start;
    };
    // The source holds no items here, so the item given to the handler does not come from it. The
    // values are copied out instead of keeping the pointer beyond the call.
    std::vector<Asked> asked;
    planner.OnItemHint = [&asked](TSPPlanItem* item, QString& text) {
        asked.push_back({item->ResourceID(), item->UnitID(), item->StartTime()});
        text = QStringLiteral("2  Visit\r\n");
    };
    QRect rect;
    // Column 8 is 7 + 1, the Tuesday in the second resource's band.
    const QPoint madsTuesday = CellCentre(8, 1);
    EXPECT_EQ(planner.HintAt(madsTuesday, rect), QStringLiteral("2  Visit\r\n"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].resourceID, 11);
    EXPECT_EQ(asked[0].unitID, 1);
    EXPECT_EQ(asked[0].start, planner.DateAtPoint(madsTuesday));

    const QPoint header(madsTuesday.x(), planner.HeaderRect().top() + 3);
    EXPECT_TRUE(planner.HintAt(header, rect).isEmpty());
    planner.SetGroupBy(TSPGroupBy::grNone);
    EXPECT_TRUE(planner.HintAt(CellCentre(1, 1), rect).isEmpty()) << "no resource under the pointer";
    // Still one call: neither the header nor a cell without a resource reached the handler.
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(MonthFixture, ShowingAMonthAsksForItsSixWeeks)
{
    planner.SetResources({kAnna});
    planner.SetDate(Day(2025, 6, 1));
    // Drops the requests caused by the setup, so that what follows shows only the change of month.
    source.requests.clear();
    planner.SetDate(Day(2025, 8, 20));
    ASSERT_FALSE(source.requests.empty());
    EXPECT_EQ(source.requests.front().resourceID, 10);
    // August 2025 begins on a Friday, so the grid starts four days earlier, on 28 July. The end is
    // again 42 days after the first of the month, not after the grid start.
    EXPECT_EQ(source.requests.front().from, Day(2025, 7, 28));
    EXPECT_EQ(source.requests.front().to, Day(2025, 8, 1) + 42);
    source.requests.clear();
    planner.SetDate(Day(2025, 8, 3));
    EXPECT_TRUE(source.requests.empty()) << "the same month";
}

// Makes its slots anew when asked with force, as the planner's data source does; the slots made
// before stay alive here, so a grid that still shows one is caught.
struct RegeneratingTemplateSource : TestTemplateSource {
    std::vector<std::unique_ptr<TSPPlanItem>> replaced;

    // The base class handles the request first; only a forced one replaces the slots. Moving the
    // old ones to replaced keeps their addresses valid, so a grid still holding one fails the
    // pointer comparison instead of reading freed memory.
    void RequestTemplateRange(const TSPPlannerResource& resource, bool force, TDateTime from, TDateTime to) override
    {
        TestTemplateSource::RequestTemplateRange(resource, force, from, to);
        if (!force)
            return;
        for (auto& slot : templateItems)
            replaced.push_back(std::move(slot));
        // Moving from the unique pointers left empty ones behind, which must go before the new
        // slot is added.
        templateItems.clear();
        AddSlot(At(Day(2025, 6, 4), 9), At(Day(2025, 6, 4), 10), kAnna, 20);
    }
};

TEST(MonthTemplateModeTest, AttachingShowsTheSlotsTheSourceMadeLast)
{
    RegeneratingTemplateSource source;
    source.AddSlot(At(Day(2025, 6, 3), 9), At(Day(2025, 6, 3), 10), kAnna, 20);
    TSPMonthPlanner planner;
    planner.SetShowMode(TSPMonthPlanner::kShowTemplates);
    planner.SetResources({kAnna});
    planner.SetDate(Day(2025, 6, 1));
    // The source is attached last, with mode, resources and date already set, so the attaching
    // itself has to fetch the slots.
    planner.SetSource(&source);
    ASSERT_EQ(source.TemplateItemCount(), 1);
    QList<const TSPPlanItem*> shown;
    // Gathers the items of all six weeks, so a stale slot or a second entry for the new one would
    // show up as a difference.
    for (int week = 0; week < 6; ++week)
        for (int i = 0; i < planner.WeekList(week).Count(); ++i)
            shown << planner.WeekList(week).Items(i).Item;
    EXPECT_EQ(shown, QList<const TSPPlanItem*>{source.GetTemplateItem(0)});
}

TEST_F(MonthFixture, ItemsLieOverTheirDaysAndContinueInTheNextWeek)
{
    planner.SetResources({kAnna});
    planner.SetDate(Day(2025, 6, 1)); // grid from Monday 26 May
    TSPPlanItem* visit = source.Add(At(Day(2025, 6, 4), 10), At(Day(2025, 6, 4), 11), kAnna);
    visit->SetCaption(QStringLiteral("Visit"));
    // Runs from Friday to the following Tuesday, so it crosses the week end and is expected once
    // in week 1 and once in week 2.
    TSPPlanItem* course = source.Add(At(Day(2025, 6, 6), 9), At(Day(2025, 6, 10), 15), kAnna);
    source.Add(At(Day(2025, 6, 4), 10), At(Day(2025, 6, 4), 11), MakeResource(1, 99, QStringLiteral("x"))); // not shown

    // Wednesday 4 June: week row 1, column 2.
    const TSPDisplayItem* shown = planner.FindDisplayItem(visit, 2, 1);
    ASSERT_NE(shown, nullptr);
    // Visit and the first part of course; the item of resource 99 is not counted.
    EXPECT_EQ(planner.WeekList(1).Count(), 2);
    bool before = false;
    bool after = false;
    QRect rect;
    planner.GetDisplayItemRect(*shown, 2, before, after, rect, 1);
    EXPECT_EQ(planner.ItemAt(rect.center().x(), rect.center().y()), visit);
    ASSERT_GT(rect.width(), 9 * planner.CharWidth()) << "a wide cell shows the start time";
    // In a cell this wide the left end of a timed item is a handle for moving, and the right end
    // is plain body.
    EXPECT_EQ(planner.HitTestItem(visit, QPoint(rect.left() + 2, rect.center().y())), hzMoveHandle);
    EXPECT_EQ(planner.HitTestItem(visit, QPoint(rect.right() - 2, rect.center().y())), hzBody);

    const TSPDisplayItem* firstPart = planner.FindDisplayItem(course, 4, 1);
    ASSERT_NE(firstPart, nullptr);
    planner.GetDisplayItemRect(*firstPart, 4, before, after, rect, 1);
    EXPECT_TRUE(after);
    EXPECT_EQ(rect.right(), planner.Column(6).Right - 1) << "to the last column without inset";
    EXPECT_EQ(planner.HitTestItem(course, QPoint(rect.left() + 1, rect.center().y())), hzLeftEdge);
    // The item's real end lies in the next week, so the right side of this part is body and not an
    // edge to size by, unlike its left side.
    EXPECT_EQ(planner.HitTestItem(course, QPoint(rect.right() - 1, rect.center().y())), hzBody);
    const TSPDisplayItem* secondPart = planner.FindDisplayItem(course, 0, 2);
    ASSERT_NE(secondPart, nullptr);
    planner.GetDisplayItemRect(*secondPart, 0, before, after, rect, 2);
    // The second part starts on Monday 9 June at the column's very left, without an inset, because
    // the item began in the week before.
    EXPECT_TRUE(before);
    EXPECT_EQ(rect.left(), planner.Column(0).Left);

    const QImage image = planner.grab().toImage();
    ASSERT_TRUE(image.save(QDir::current().filePath(QStringLiteral("planner-month.png"))));
}

TEST_F(MonthFixture, AnItemOfTheMonthIsHintedByTheHandlerOnly)
{
    planner.SetResources({kAnna});
    planner.SetDate(Day(2025, 6, 1));
    TSPPlanItem* visit = source.Add(At(Day(2025, 6, 4), 10), At(Day(2025, 6, 4), 11), kAnna);
    const QRect rect = ShownItemRect(planner, visit, 2, 1);
    ASSERT_FALSE(rect.isEmpty());
    QRect hintRect;
    EXPECT_TRUE(planner.HintAt(rect.center(), hintRect).isEmpty()) << "no handler, no hint";
    planner.OnItemHint = [visit](TSPPlanItem* item, QString& text) {
        text = item == visit ? QStringLiteral("Visit") : QString();
    };
    EXPECT_EQ(planner.HintAt(rect.center(), hintRect), "Visit");
}

TEST_F(MonthFixture, ADragFromADayPlannerShowsInAdvance)
{
    planner.SetResources({kAnna, kMads});
    planner.SetGroupBy(TSPGroupBy::grResource);
    planner.SetDate(Day(2025, 6, 1));
    TSPPlanItem* item = source.Add(At(Day(2025, 6, 4), 10), At(Day(2025, 6, 4), 11), kAnna);
    planner.SelectItemByID(item->ItemID);
    ASSERT_TRUE(planner.IsItemSelected(item));
    // Selecting by ID and setting the focus cell take the place of a mouse press. The drag is
    // measured from this cell, Anna's Wednesday.
    planner.SetFocusCell(2, 1);
    bool accept = false;
    // Column 11 is weekday 4 of band 1, so the pending move is 4 - 2 = 2 days and the resource
    // becomes 11. The drop below applies both and leaves the time at 10:00.
    planner.DragOver(&planner, CellCentre(7 + 4, 1), accept); // Mads, Friday
    ASSERT_TRUE(accept);
    EXPECT_EQ(planner.DragResourceID(), 11);
    EXPECT_EQ(planner.DragOffset(), 2);
    planner.DragDrop(&planner, CellCentre(7 + 4, 1));
    EXPECT_EQ(item->ResourceID(), 11);
    EXPECT_NEAR(item->StartTime(), At(Day(2025, 6, 6), 10), 1e-9);
    EXPECT_EQ(source.posted, std::vector<TSPPlanItem*>{item});
    EXPECT_NE(planner.FindDisplayItem(item, 11, 1), nullptr);
}

TEST_F(MonthFixture, StoredViewKindFollowsTheMode)
{
    // The kind belongs to the mode, not the class: the same planner object reports 2, then 5, then
    // 6.
    EXPECT_EQ(ViewKindOf(&planner), 2);
    planner.SetShowMode(TSPMonthPlanner::kShowFreeSlots);
    EXPECT_EQ(ViewKindOf(&planner), 5);
    planner.SetShowMode(3);
    EXPECT_EQ(ViewKindOf(&planner), 6);
}

} // namespace
} // namespace qor

namespace qor {
namespace {

// A cache of free slots that answers one day.
struct OneDayFreeSlots : TSPFreeSlotSource {
    TDateTime day = 0;
    TSPFreeSlotDay free;
    std::vector<std::pair<TDateTime, TDateTime>> requested;
    void RequestEmptySlots(const TSPPlannerResource&, TDateTime from, TDateTime to) override { requested.emplace_back(from, to); }
    // Answers by exact equality, so day must be a whole day number. The pointer refers to a member
    // and is valid as long as this object lives.
    const TSPFreeSlotDay* GetDay(const TSPPlannerResource&, TDateTime date) const override
    {
        return date == day ? &free : nullptr;
    }
};

TEST(FreeSlotBarsTest, BarsShareTheCellByCount)
{
    TSPFreeSlotDay day;
    day.Codes = {{QStringLiteral("Control"), Qt::green, 4}, {QStringLiteral("New"), Qt::blue, 2}};
    day.MaxCount = 4;
    const QRect cell(100, 50, 104, 100);
    const QList<TSPFreeSlotBar> bars = FreeSlotBars(cell, day, 14);
    ASSERT_EQ(bars.size(), 2);
    // Bars are inset 2 pixels on both sides, so 104 becomes 100, and follow at steps of 17, the
    // line height 14 plus 3. The first one starts a full step down, leaving a line free at the top
    // of the cell.
    EXPECT_EQ(bars[0].Frame, QRect(102, 50 + 2 + 17, 100, 14));
    EXPECT_EQ(bars[0].Filled.width(), 100);
    // Lengths are scaled by MaxCount: 2 of 4 slots fill 50 of the 100 pixels.
    EXPECT_EQ(bars[1].Filled.width(), 50) << "half as many slots, half as long";
    EXPECT_EQ(bars[1].Frame.top(), 50 + 2 + 34);
    // In a cell 40 high the first bar takes 19 to 33; the second would need 36 to 50 and is left
    // out.
    EXPECT_EQ(FreeSlotBars(QRect(0, 0, 100, 40), day, 14).size(), 1) << "only bars that end above the bottom";
}

TEST_F(MonthFixture, FreeSlotModeAsksTheCacheAndPaints)
{
    OneDayFreeSlots freeSlots;
    freeSlots.day = Day(2025, 6, 4);
    freeSlots.free.Codes = {{QStringLiteral("Control"), Qt::green, 4}};
    freeSlots.free.MaxCount = 4;
    planner.SetFreeSlots(&freeSlots);
    planner.SetShowMode(TSPMonthPlanner::kShowFreeSlots);
    planner.SetResources({kAnna});
    planner.SetDate(Day(2025, 6, 1));
    ASSERT_FALSE(freeSlots.requested.empty());
    EXPECT_EQ(freeSlots.requested.back().first, Day(2025, 5, 26));
    const QImage image = planner.grab().toImage();
    // The grabbed image covers the whole widget, while cells and bars are in viewport coordinates,
    // so the viewport's position has to be added.
    const QPoint offset = planner.viewport()->pos();
    const TSPPlannerColumn& wednesday = planner.Column(2);
    const QRect cell(QPoint(wednesday.Left, planner.CellsRect().top() + planner.RowTop(1)),
                     QSize(wednesday.Right - wednesday.Left + 1, planner.RowHeight(1)));
    const TSPFreeSlotBar bar = FreeSlotBars(cell, freeSlots.free, planner.LineHeight()).front();
    // Samples a point three quarters along the bar. It lies within the filled part because 4 of at
    // most 4 slots fill the whole frame.
    const QColor filled = image.pixelColor(bar.Filled.center() + QPoint(bar.Filled.width() / 4, 0) + offset);
    EXPECT_GT(filled.green(), filled.blue() + 40) << "the code's colour blended with white";
}

} // namespace
} // namespace qor
