/*
 * Exercises the planner that shows one day of one resource as a horizontal strip, with time slots
 * as columns. The fixture attaches a recording source and shows the strip; SetAreaSize then brings
 * the slot area to a chosen size, because time scale, caption and template strip depend on the
 * space there is. The tests read back the resulting layout, item places, selection, source
 * requests and scroll position.
 */
#include "ZVOneVerticalDayPlanner.h"

#include "PlannerTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace test;

struct StripFixture : ::testing::Test {
    TestSource source;
    TZVOneVerticalDayPlanner strip;

    StripFixture()
    {
        strip.SetSource(&source);
        strip.SetResources({kAnna});
        strip.SetDate(kGridMonday);
        strip.show();
        QApplication::processEvents();
    }
    // Resizes the strip until its slot area has the size (before the caption line is taken).
    void SetAreaSize(int width, int heightWithCaption)
    {
        // Resizing can change the height of the labels, which the target height depends on, so the
        // difference is measured again after the events are processed, up to three times.
        for (int i = 0; i < 3; ++i) {
            const QSize viewport = strip.viewport()->size();
            const int labels = strip.LabelArea().height();
            const int dx = width - viewport.width();
            const int dy = heightWithCaption - (viewport.height() - labels - 1);
            if (dx == 0 && dy == 0)
                return;
            strip.resize(strip.width() + dx, strip.height() + dy);
            QApplication::processEvents();
        }
    }
};

TEST_F(StripFixture, TheScaleFollowsTheWidth)
{
    struct Case {
        int width;
        TSPTimeScale scale;
        int slotCount;
    };
    // With 96 slots a width of 1000 leaves about 10.4 pixels a slot. At 800 that would be 8.3, so
    // the strip changes to 72 slots of about 11.1.
    for (const Case& c : {Case{480, TSPTimeScale::ts1Hour, 24}, Case{1440, TSPTimeScale::ts15Minutes, 96},
                          Case{1000, TSPTimeScale::ts15Minutes, 96}, Case{800, TSPTimeScale::ts20Minutes, 72}}) {
        SetAreaSize(c.width, 60);
        ASSERT_EQ(strip.CellsArea().width(), c.width);
        EXPECT_EQ(strip.TimeScale(), c.scale) << c.width;
        EXPECT_EQ(strip.SlotCount(), c.slotCount);
        EXPECT_EQ(strip.ColumnCount(), c.slotCount);
        // 1000 pixels do not divide evenly by 96, so slot widths must differ for the sum to come
        // out exactly.
        int total = 0;
        for (int i = 0; i < strip.SlotCount(); ++i)
            total += strip.SlotWidth(i);
        EXPECT_EQ(total, c.width) << "the slots share the width";
    }
}

TEST_F(StripFixture, CaptionAndTemplateStripNeedTheirHeight)
{
    struct Case {
        int height;
        bool caption;
        bool templateStrip;
    };
    // The caption appears at 21 pixels, a height that still includes the caption itself.
    for (const Case& c : {Case{20, false, false}, Case{21, true, false}}) {
        SetAreaSize(600, c.height);
        EXPECT_EQ(strip.CaptionShown(), c.caption) << c.height;
        EXPECT_EQ(strip.TemplateStripShown(), c.templateStrip);
    }
    // Read while the last case has the caption shown. It is added to the heights below so that the
    // cells alone get 46 and 47 pixels, either side of the template strip's limit.
    const int caption = strip.CaptionArea().height();
    SetAreaSize(600, 46 + caption);
    EXPECT_EQ(strip.CellsArea().height(), 46);
    EXPECT_FALSE(strip.TemplateStripShown());
    SetAreaSize(600, 47 + caption);
    EXPECT_TRUE(strip.TemplateStripShown());
    // Switching it off wins even where the height would be enough.
    strip.SetShowTemplate(false);
    EXPECT_FALSE(strip.TemplateStripShown());
}

TEST_F(StripFixture, ItemsLieOnTheirSlotsWithFractions)
{
    SetAreaSize(800, 60);
    ASSERT_EQ(strip.TimeScale(), TSPTimeScale::ts20Minutes);
    // With 20-minute slots 09:10 is 550 / 20 = 27.5 and 09:50 is 590 / 20 = 29.5, so the item runs
    // from the middle of slot 27 to the middle of slot 29. The list's rows are the strip's
    // columns.
    TSPPlanItem* item = source.Add(At(kGridMonday, 9, 10), At(kGridMonday, 9, 50), kAnna);
    source.Add(At(kGridMonday + 1, 9), At(kGridMonday + 1, 10), kAnna); // another day
    ASSERT_EQ(strip.TimedList().Count(), 1);
    const TSPDisplayItem& shown = strip.TimedList().Items(0);
    EXPECT_EQ(shown.Item, item);
    EXPECT_EQ(shown.StartRow, 27);
    EXPECT_NEAR(shown.StartFraction, 0.5, 1e-6);
    EXPECT_EQ(shown.EndRow, 29);
    EXPECT_NEAR(shown.EndFraction, 0.5, 1e-6);
    bool before = false;
    bool after = false;
    QRect rect;
    strip.GetDisplayItemRect(shown, 0, before, after, rect, 0);
    EXPECT_EQ(strip.ItemAt(rect.center().x(), rect.center().y()), item);
    EXPECT_EQ(strip.HitTestItem(item, QPoint(rect.left() + 1, rect.center().y())), hzLeftEdge);
    EXPECT_EQ(strip.HitTestItem(item, QPoint(rect.right() - 1, rect.center().y())), hzRightEdge);

    TDateTime start = 0;
    TDateTime end = 0;
    // Slot 27 starts 27 * 20 = 540 minutes after midnight, at 09:00, ten minutes before the item
    // does.
    strip.GetCellDates(27, 0, start, end);
    EXPECT_NEAR(start, At(kGridMonday, 9), 1e-9);
    EXPECT_NEAR(end, At(kGridMonday, 9, 20), 1e-9);
    EXPECT_EQ(strip.GetCellResource(27, 0)->ResourceID, 10);
    ASSERT_TRUE(strip.grab().save(QDir::current().filePath(QStringLiteral("planner-strip.png"))));
}

TEST_F(StripFixture, APressSelectsTheSlotUnderTheMouse)
{
    SetAreaSize(800, 60);
    const QRect area = strip.CellsArea();
    const QPoint point(area.left() + strip.SlotWidth(0) * 30 + 2, area.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, point, strip.viewport()->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(strip.viewport(), &press);
    EXPECT_EQ(strip.SelStartCol(), 30);
    EXPECT_EQ(strip.SelStartRow(), 0);
    QString resource;
    TDateTime start = 0;
    TDateTime end = 0;
    ASSERT_TRUE(strip.GetSelectionRange(resource, start, end));
    // Slot 30 starts 30 * 20 = 600 minutes after midnight.
    EXPECT_NEAR(start, At(kGridMonday, 10), 1e-9);
    EXPECT_EQ(resource, QStringLiteral("Anna"));
}

TEST_F(StripFixture, TheDayIsAskedOfTheSourceForTheFirstResource)
{
    // The fixture's own setup may already have asked, so the count has to start from zero.
    source.requests.clear();
    strip.SetDate(kGridMonday + 3);
    ASSERT_EQ(source.requests.size(), 1u);
    EXPECT_EQ(source.requests[0].resourceID, 10);
    EXPECT_EQ(source.requests[0].from, kGridMonday + 3);
    // The strip passes the day itself as the end too: here both bounds are inclusive.
    EXPECT_EQ(source.requests[0].to, kGridMonday + 3);
}

TEST_F(StripFixture, WithoutFittingTheLineArrowScrollsOneSlot)
{
    // Fitting has to be off for the chosen scale to hold, since a fitted strip takes its scale
    // from the width.
    strip.SetFitRows(false);
    strip.SetTimeScale(TSPTimeScale::ts5Minutes); // 288 slots, more than fit
    SetAreaSize(400, 60);
    // Makes sure slot 40 can be the first one shown; otherwise the scroll below would stop short
    // of it.
    ASSERT_GT(strip.SlotCount() - strip.VisibleSlots(), 40);
    strip.ScrollToSlot(40);
    ASSERT_EQ(strip.FirstSlot(), 40);
    strip.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(strip.FirstSlot(), 39);
    // A slot far past the end is held at the last position that still fills the view.
    strip.ScrollToSlot(10000);
    EXPECT_EQ(strip.FirstSlot(), strip.SlotCount() - strip.VisibleSlots());
}

} // namespace
} // namespace qor
