/*
 * Tests the day planner from its settings to its painted result: which days and columns a view
 * shows, which cells an item lands in, and where its bar and drag zones lie. Most tests use a
 * fixture that joins a planner to a test source, add items to that source and look them up again
 * by column and row. Rows are half hours unless a test changes the time scale, so row 18 is 09:00,
 * and row -1 is the all-day band. With resources grouped one after another, a column is resource
 * index times day count plus day.
 */
#include "SPDay.h"

#include "PlannerTestSupport.h"

#include "Error.h"

#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace test;

// A work week moves a Sunday on to the next Monday, while a full week starting on Sunday moves
// Thursday back to the Sunday before. One day and a free run of days keep the date as given.
// Without resources there is one column per day.
TEST(DayPlannerTest, WeekViewsStartOnTheWeekStart)
{
    struct Case {
        TSPDayViewMode mode;
        TSPWeekStart weekStart;
        TDateTime date;
        TDateTime first;
        int days;
    };
    const Case cases[] = {
        {TSPDayViewMode::vmWorkWeek, TSPWeekStart::wsMonday, kGridMonday + 2, kGridMonday, 5}, // Wednesday
        {TSPDayViewMode::vmWorkWeek, TSPWeekStart::wsMonday, kGridMonday - 1, kGridMonday, 5}, // Sunday: the next week
        {TSPDayViewMode::vmLongWorkWeek, TSPWeekStart::wsMonday, kGridMonday + 5, kGridMonday, 6},
        {TSPDayViewMode::vmWeek, TSPWeekStart::wsSunday, kGridMonday + 3, kGridMonday - 1, 7},
        {TSPDayViewMode::vmOneDay, TSPWeekStart::wsMonday, kGridMonday + 3, kGridMonday + 3, 1},
        {TSPDayViewMode::vmDays, TSPWeekStart::wsMonday, kGridMonday + 2, kGridMonday + 2, 3}, // a run of days
    };
    for (const Case& c : cases) {
        TSPDayPlanner planner;
        planner.SetWeekStart(c.weekStart);
        planner.SetDate(c.date);
        // A free run has no length of its own, so its day count is set here; the other modes bring
        // theirs along.
        if (c.mode == TSPDayViewMode::vmDays)
            planner.SetDayCount(c.days);
        planner.SetViewMode(c.mode);
        EXPECT_EQ(planner.Date(), c.first) << static_cast<int>(c.mode);
        EXPECT_EQ(planner.DayCount(), c.days);
        EXPECT_EQ(planner.ColumnCount(), c.days);
    }
}

TEST(DayPlannerTest, TimeScaleSetsTheRowsAndScrollsToWorkingTime)
{
    PlannerFixture f;
    // Four rows an hour make 96 for the day, and working time from 08:00 puts row 8 * 4 = 32 at
    // the top.
    f.planner.SetTimeScale(TSPTimeScale::ts15Minutes);
    EXPECT_EQ(f.planner.RowCount(), 96);
    EXPECT_EQ(f.planner.TopRow(), 32) << "08:00";
    f.planner.SetTimeScale(TSPTimeScale::ts1Hour);
    EXPECT_EQ(f.planner.RowCount(), 24);
    EXPECT_EQ(f.planner.SideChars(), 8);
}

TEST(DayPlannerTest, WorkingTimeEndCannotPrecedeItsStart)
{
    TSPDayPlanner planner;
    try {
        // The working day starts later than 07:00 by default, so this end is refused. Moving the
        // start is treated differently: it pushes the end ahead of it instead of failing.
        planner.SetActiveDayEnd(7.0 / 24);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ActiveDayEnd cannot be smaller than ActiveDayStart"));
    }
    planner.SetActiveDayStart(18.0 / 24);
    EXPECT_EQ(planner.ActiveDayEnd(), 18.0 / 24) << "a later start moves the end along";
}

TEST(DayPlannerTest, ColumnsByDateAndByResource)
{
    PlannerFixture f;
    f.planner.SetResources({kAnna, kMads});
    f.planner.SetDate(kGridMonday + 2);
    f.planner.SetViewMode(TSPDayViewMode::vmWeek);
    f.planner.SetGroupBy(TSPGroupBy::grDate);
    ASSERT_EQ(f.planner.ColumnCount(), 14);
    EXPECT_EQ(f.planner.HeaderRows(), 2);
    struct Cell {
        int col;
        int resourceID;
        TDateTime day;
    };
    // Grouped by date, the column is day * 2 + resource index: column 13 is day 6 for Mads, the
    // second resource. The Wednesday set above has been moved back to Monday, the first day of the
    // week.
    for (const Cell& c :
         {Cell{0, 10, kGridMonday}, Cell{1, 11, kGridMonday}, Cell{2, 10, kGridMonday + 1}, Cell{13, 11, kGridMonday + 6}}) {
        EXPECT_EQ(f.planner.GetCellResource(c.col, 0)->ResourceID, c.resourceID) << c.col;
        TDateTime start = 0;
        TDateTime end = 0;
        f.planner.GetCellDates(c.col, -1, start, end); // the all-day band: the whole day
        EXPECT_DOUBLE_EQ(start, c.day) << c.col;
        EXPECT_DOUBLE_EQ(end, c.day + 1) << c.col;
        f.planner.GetCellDates(c.col, 0, start, end);
        EXPECT_DOUBLE_EQ(start, c.day) << c.col;
    }
    EXPECT_EQ(f.planner.Column(10).BackColor, QColor(Qt::red)) << "Saturday";
    EXPECT_EQ(f.planner.Column(11).BackColor, QColor(Qt::red));
    EXPECT_FALSE(f.planner.Column(0).BackColor.isValid()) << "a resource without colour on a weekday";
    // Changing the resource object itself, with no call on the planner, must still reach the
    // columns. Column 1 is Monday for Mads, so it shows his colour.
    f.planner.Resource(1).SetColor(QColor(Qt::green));
    EXPECT_EQ(f.planner.Column(1).BackColor, QColor(Qt::green)) << "a resource's colour change rebuilds the columns";

    f.planner.SetGroupBy(TSPGroupBy::grResource);
    EXPECT_EQ(f.planner.GetCellResource(6, 0)->ResourceID, 10);
    EXPECT_EQ(f.planner.GetCellResource(7, 0)->ResourceID, 11);
    TDateTime start = 0;
    TDateTime end = 0;
    // Grouped by resource, column 10 is 7 + 3, Thursday for Mads, and row 18 is 09:00 to 09:30.
    // The tolerance of 1e-9 days is under a tenth of a millisecond and absorbs the rounding of day
    // fractions.
    f.planner.GetCellDates(10, 18, start, end);
    EXPECT_NEAR(start, At(kGridMonday + 3, 9), 1e-9);
    EXPECT_NEAR(end, At(kGridMonday + 3, 9, 30), 1e-9);
    f.planner.GetCellDates(3, 48, start, end);
    EXPECT_EQ(start, -1) << "below the last row";
}

TEST(DayPlannerTest, ShowingDaysAsksTheSourceOncePerResource)
{
    PlannerFixture f;
    f.planner.SetResources({kAnna, kMads});
    f.planner.SetDate(kGridMonday);
    f.planner.SetViewMode(TSPDayViewMode::vmWeek);
    // Setting up the view has already sent requests, so they are cleared to leave just those
    // caused by the next date change. The upper bound is the last shown day itself: Monday + 13 is
    // the Sunday of the new week.
    f.source.requests.clear();
    f.planner.SetDate(kGridMonday + 7);
    ASSERT_EQ(f.source.requests.size(), 2u);
    EXPECT_EQ(f.source.requests[0].resourceID, 10);
    EXPECT_EQ(f.source.requests[0].from, kGridMonday + 7);
    EXPECT_EQ(f.source.requests[0].to, kGridMonday + 13);
    f.source.requests.clear();
    f.planner.SetDate(kGridMonday + 8); // the same week
    EXPECT_TRUE(f.source.requests.empty());
}

// A source that loads its items while it is asked for them, as the planner data source does.
TEST(DayPlannerTest, ASourceLoadingWhileANewViewIsAskedForFillsTheNewView)
{
    PlannerFixture f(QSize(1200, 700));
    f.planner.SetResources({kAnna, kMads});
    f.planner.SetDate(kGridMonday + 2);
    TSPPlanItem* loaded = nullptr;
    // Adds the item from inside the request, while the planner is still switching views, so the
    // source changes in the middle of that switch. The loaded check keeps later requests from
    // adding it again.
    f.source.OnRequestItems = [&](TSPCustomSource*, int resourceID, int, TDateTime, TDateTime) {
        if (!loaded && resourceID == kMads.ResourceID)
            loaded = f.source.Add(At(kGridMonday + 4, 9), At(kGridMonday + 4, 10), kMads);
    };
    for (const TSPDayViewMode mode : {TSPDayViewMode::vmWeek, TSPDayViewMode::vmOneDay, TSPDayViewMode::vmWorkWeek}) {
        f.planner.SetViewMode(mode);
        f.planner.grab();
        ASSERT_NE(loaded, nullptr);
        // Mads' columns follow Anna's, so his Friday is column 7 + 4 = 11 in the week and 5 + 4 =
        // 9 in the work week. The one-day view does not show Friday, so his column 1 must be empty
        // there.
        const int madsFriday = f.planner.DayCount() + 4;
        EXPECT_EQ(f.planner.CellItem(18, mode == TSPDayViewMode::vmOneDay ? 1 : madsFriday),
                  mode == TSPDayViewMode::vmOneDay ? nullptr : loaded)
            << static_cast<int>(mode);
    }
}

TEST(DayPlannerTest, ItemsGoToTheirResourceAndDayAndAllDayItemsToTheBand)
{
    PlannerFixture f;
    f.planner.SetResources({kAnna, kMads});
    f.planner.SetDate(kGridMonday);
    f.planner.SetViewMode(TSPDayViewMode::vmWorkWeek);
    TSPPlanItem* tuesday = f.source.Add(At(kGridMonday + 1, 9), At(kGridMonday + 1, 10), kMads, QStringLiteral("Berg"));
    // Wednesday 23:00 to Thursday 01:00 spans two columns: row 46 of column 2 and row 0 of column
    // 3 must both find the same item.
    TSPPlanItem* overnight = f.source.Add(At(kGridMonday + 2, 23), At(kGridMonday + 3, 1), kAnna);
    TSPPlanItem* allDay = f.source.Add(kGridMonday + 5 * kOneMinute / 60, kGridMonday + 15 * kOneMinute / 60, kAnna);
    // The item's times cover a moment just after midnight, so it is this flag, not its length,
    // that takes it to the band. It is set after the item was added, so the display has to follow
    // the change.
    allDay->SetAllDay(true);
    // Has the same resource ID as Anna but another unit. It still appears in her column, marked as
    // Other.
    TSPPlanItem* otherUnit = f.source.Add(At(kGridMonday, 9), At(kGridMonday, 10), MakeResource(2, 10, QStringLiteral("x")));
    TSPPlanItem* nextWeek = f.source.Add(At(kGridMonday + 7, 9), At(kGridMonday + 7, 10), kAnna);

    const int madsTuesday = 5 + 1; // grResource: resource × days + day
    EXPECT_EQ(f.planner.CellItem(18, madsTuesday), tuesday);
    EXPECT_EQ(f.planner.CellItem(46, 2), overnight);
    EXPECT_EQ(f.planner.CellItem(0, 3), overnight) << "continues on Thursday";
    EXPECT_EQ(f.planner.AllDayList(0).Count(), 1);
    EXPECT_EQ(f.planner.AllDayList(0).Items(0).Item, allDay);
    EXPECT_EQ(f.planner.SubHeaderRows(), 1);
    ASSERT_NE(f.planner.FindDisplayItem(otherUnit, 0, 18), nullptr);
    EXPECT_TRUE(f.planner.FindDisplayItem(otherUnit, 0, 18)->Other) << "another unit's item on a shown resource";
    EXPECT_EQ(f.planner.FindDisplayItem(nextWeek, -2, -2), nullptr);

    EXPECT_TRUE(f.planner.SelectItemByID(tuesday->ItemID));
    EXPECT_TRUE(f.planner.IsItemSelected(tuesday));
    EXPECT_FALSE(f.planner.SelectItemByID(nextWeek->ItemID)) << "not shown";

    // Between the two setters the item briefly runs from Tuesday 14:00 to the following Monday.
    // The lookup comes after both, when row 28 is 14:00 and column 1 is Anna's Tuesday.
    nextWeek->SetStartTime(At(kGridMonday + 1, 14));
    nextWeek->SetEndTime(At(kGridMonday + 1, 15));
    EXPECT_EQ(f.planner.CellItem(28, 1), nextWeek) << "a change in the source rebuilds the display";
}

TEST(DayPlannerTest, GeometryOfItemsAndTheirZones)
{
    PlannerFixture f;
    f.planner.SetResources({kAnna});
    f.planner.SetDate(kGridMonday);
    // Puts 08:00 at the top, so the item at 09:00 starts two rows below the edge of the cells. Its
    // rectangle is measured from the scrolled position, not from midnight.
    f.planner.ScrollTo(16);
    TSPPlanItem* item = f.source.Add(At(kGridMonday, 9), At(kGridMonday, 10), kAnna);
    const TSPDisplayItem* displayItem = f.planner.FindDisplayItem(item, 0, 18);
    ASSERT_NE(displayItem, nullptr);
    bool before = false;
    bool after = false;
    QRect rect;
    f.planner.GetDisplayItemRect(*displayItem, 0, before, after, rect, 18);
    const int rowHeight = f.planner.RowHeight(0);
    EXPECT_EQ(rect.top(), f.planner.CellsRect().top() + 2 * rowHeight);
    EXPECT_EQ(rect.height(), 2 * rowHeight);
    EXPECT_FALSE(before);

    const int x = rect.left() + rect.width() / 2;
    EXPECT_EQ(f.planner.ItemAt(x, rect.top() + rowHeight), item);
    struct Zone {
        QPoint point;
        quint8 zone;
    };
    // The outermost pixels at top and bottom resize the item, the middle is its body, and the
    // strip at the left, next to the time bar, moves it.
    for (const Zone& z : {Zone{{x, rect.top() + 1}, hzTopEdge}, Zone{{x, rect.bottom() - 1}, hzBottomEdge},
                          Zone{{x, rect.top() + rowHeight}, hzBody},
                          Zone{{rect.left() + f.planner.TimeBarWidth(), rect.top() + rowHeight}, hzMoveHandle}})
        EXPECT_EQ(f.planner.HitTestItem(item, z.point), z.zone) << z.point.x() << "," << z.point.y();
    EXPECT_EQ(f.planner.ItemAt(x, rect.bottom() + 5), nullptr);

    EXPECT_EQ(f.planner.VisibleItems(), QList<TSPPlanItem*>{item});

    TSPPlanItem* overnight = f.source.Add(At(kGridMonday - 1, 23), At(kGridMonday, 1), kAnna);
    f.planner.ScrollTo(0);
    // Looked up afresh, since adding an item rebuilds the display lists and a pointer taken from
    // them earlier may no longer be valid.
    displayItem = f.planner.FindDisplayItem(overnight, 0, 0);
    ASSERT_NE(displayItem, nullptr);
    f.planner.GetDisplayItemRect(*displayItem, 0, before, after, rect, 0);
    EXPECT_TRUE(before) << "begins the day before";
    EXPECT_EQ(rect.top(), f.planner.CellsRect().top());
    EXPECT_NE(f.planner.HitTestItem(overnight, QPoint(x, rect.top() + 1)), hzTopEdge) << "no start edge to drag";
}

TEST(DayPlannerTest, ADestroyedSourceLeavesNothingBehind)
{
    TSPDayPlanner planner;
    planner.resize(600, 400);
    planner.SetResources({kAnna});
    planner.SetDate(kGridMonday);
    // Source and planner are created separately here so the source can be destroyed while the
    // planner lives on. The planner must then let go of the source, the selection, the column
    // lists and the hot item, which would otherwise point to freed memory.
    auto source = std::make_unique<TestSource>();
    planner.SetSource(source.get());
    TSPPlanItem* item = source->Add(At(kGridMonday, 9), At(kGridMonday, 10), kAnna);
    ASSERT_TRUE(planner.SelectItemByID(item->ItemID));
    source.reset();
    EXPECT_EQ(planner.Source(), nullptr);
    EXPECT_EQ(planner.SelectedCount(), 0);
    EXPECT_EQ(planner.ColumnList(0).Count(), 0);
    EXPECT_EQ(planner.HotItem(), nullptr);
    planner.grab(); // nothing to paint, nothing dangling
}

TEST(DayPlannerTest, NarrowColumnsHaveNoTemplateBar)
{
    PlannerFixture f(QSize(400, 300));
    f.planner.SetResources({kAnna});
    EXPECT_EQ(f.planner.TimeBarWidth(), 8);
    f.planner.SetViewMode(TSPDayViewMode::vmWeek);
    // Changes the outer width by the difference between the present cell width and 7 * 35 = 245
    // pixels, so that each of the seven columns comes to 35, a width at which the bar must be
    // gone.
    f.planner.resize(f.planner.width() - f.planner.CellsRect().width() + 7 * 35, 300);
    QApplication::processEvents();
    ASSERT_LE(f.planner.Column(0).Right - f.planner.Column(0).Left + 1, 35);
    EXPECT_EQ(f.planner.TimeBarWidth(), 0);
}

TEST(DayPlannerTest, StoredViewKinds)
{
    TSPDayPlanner planner;
    struct Case {
        TSPDayViewMode mode;
        int kind;
    };
    for (const Case& c : {Case{TSPDayViewMode::vmOneDay, 0}, Case{TSPDayViewMode::vmWorkWeek, 3},
                          Case{TSPDayViewMode::vmLongWorkWeek, 1}, Case{TSPDayViewMode::vmWeek, 1}}) {
        planner.SetViewMode(c.mode);
        EXPECT_EQ(ViewKindOf(&planner), c.kind);
    }
    // The loop ends in the week view, kind 1. Setting a day count is enough to leave it, and a
    // free run is stored as kind 0, like one day. Without a planner the kind is 6.
    planner.SetDayCount(3);
    EXPECT_EQ(ViewKindOf(&planner), 0);
    EXPECT_EQ(ViewKindOf(nullptr), 6);
}

} // namespace
} // namespace qor

namespace qor {
namespace {

// The month and week year over the time ruler stay whole in a locale with long short month names.
TEST(DayPlannerTest, TheCornersMonthAndYearFitTheRulerInEveryLocale)
{
    // A default-constructed QLocale copies the current default. That default applies to the whole
    // process, so it is put back at the end for the tests that follow.
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::Danish, QLocale::Denmark), QLocale(QLocale::Swedish, QLocale::Sweden),
                                  QLocale(QLocale::Latvian, QLocale::Latvia)}) {
        // Set before the planner is created, so that its texts are formatted in this locale from
        // the start.
        QLocale::setDefault(locale);
        test::PlannerFixture f(QSize(900, 600));
        f.planner.SetResources({kAnna, kMads});
        f.planner.SetDate(kGridMonday + 1);
        const QImage image = f.planner.grab().toImage();
        const QRect corner = f.planner.CornerRect();
        ASSERT_GT(corner.height(), 40);
        const QColor ink = f.planner.palette().color(QPalette::ButtonText);
        // Looks down one pixel column across the height of the first text line for something close
        // to the text colour. A lightness difference below 60 still counts, which catches the
        // softened edges of letters. Widget coordinates serve as image coordinates, which needs a
        // device pixel ratio of 1.
        const auto inkAt = [&](int x) {
            for (int y = corner.top() + 2; y < corner.top() + 2 + f.planner.fontMetrics().height(); ++y) {
                const QColor pixel = image.pixelColor(x, y);
                if (std::abs(pixel.lightness() - ink.lightness()) < 60)
                    return true;
            }
            return false;
        };
        // Text too wide for the corner is cut at its sides and leaves ink there, so both columns
        // one pixel inside the edges must be free of it.
        for (int x : {corner.left() + 1, corner.right() - 1})
            EXPECT_FALSE(inkAt(x)) << locale.name().toStdString() << " x=" << x;
    }
    QLocale::setDefault(saved);
}

} // namespace
} // namespace qor
