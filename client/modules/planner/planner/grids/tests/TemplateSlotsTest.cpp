/*
 * Tests how schedule-template slots reach the grids: the requests for them, their bar and cells in
 * the day planner, the mark of an overridden day, locking in edit mode, and their display in the
 * month planner and the one-day strip. The day planner tests share a fixture with two resources
 * over a five-day work week, which puts Anna's days in columns 0 to 4 and Mads's in 5 to 9. Slots
 * are added straight to the source, and a later change of mode or date makes the grid pick them
 * up.
 */
#include "SPDay.h"
#include "SPMonth.h"
#include "ZVOneVerticalDayPlanner.h"

#include "PlannerTestSupport.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace test;

struct TemplateFixture : PlannerFixture, ::testing::Test {
    TemplateFixture()
    {
        planner.SetResources({kAnna, kMads});
        planner.SetDate(kGridMonday);
        planner.SetViewMode(TSPDayViewMode::vmWorkWeek);
    }
};

TEST_F(TemplateFixture, ShowingDaysAsksForTheTemplatesOfEachResource)
{
    // Setting up the fixture may already have logged requests; clearing them leaves those of the
    // next SetDate.
    source.templateRequests.clear();
    planner.SetDate(kGridMonday + 7);
    ASSERT_EQ(source.templateRequests.size(), 2u);
    EXPECT_EQ(source.templateRequests[1].resourceID, 11);
    EXPECT_FALSE(source.templateRequests[1].force);
    // Index 1 is Mads, second in resource order. Both ends of the range are inclusive: +7 is the
    // next Monday and +11 its Friday.
    EXPECT_EQ(source.templateRequests[1].from, kGridMonday + 7);
    EXPECT_EQ(source.templateRequests[1].to, kGridMonday + 11);
    source.templateRequests.clear();
    planner.SetShowMode(TZVDayShowMode::smAppointment);
    EXPECT_TRUE(source.templateRequests.empty()) << "appointments only";
}

TEST_F(TemplateFixture, SlotsSitInTheBarAndBecomeItemsInTemplateMode)
{
    TSPPlanItem* slot = source.AddSlot(At(kGridMonday + 1, 9), At(kGridMonday + 1, 10), kMads, 20);
    source.Change();
    planner.SetShowMode(TZVDayShowMode::smAppointment);
    planner.SetShowMode(TZVDayShowMode::smNormal); // rebuilds the templates
    // Anna's five columns come first, so Mads's Tuesday is column 6. Rows are half hours from
    // midnight: 18 is 9:00, and 20 is 10:00, where the slot has already ended.
    const int madsTuesday = 5 + 1;
    EXPECT_EQ(planner.CellTemplate(madsTuesday, 18), slot);
    EXPECT_EQ(planner.CellTemplate(madsTuesday, 20), nullptr);
    // CellItem takes the row first, while CellTemplate takes the column first.
    EXPECT_EQ(planner.CellItem(18, madsTuesday), nullptr) << "not an appointment";
    const TSPPlannerColumn& column = planner.Column(madsTuesday);
    // Three pixels below the top of row 18, to land inside the cell and not on its border.
    const int y = planner.CellsRect().top() + (18 - planner.TopRow()) * planner.RowHeight(0) + 3;
    EXPECT_EQ(planner.ItemAt(column.Left + 2, y), slot) << "the bar at the column's left";

    planner.SetShowMode(TZVDayShowMode::smTemplate);
    EXPECT_EQ(planner.CellItem(18, madsTuesday), slot);
    EXPECT_EQ(planner.CellItem(18, 1), nullptr) << "Anna's Tuesday";
}

// Rows of an item's rectangle crossed by a black line over most of its width.
int FullWidthBlackRows(const QImage& image, const QRect& rect)
{
    int rows = 0;
    // The first and last pixel rows are left out so that the item's own border is not counted.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        int black = 0;
        for (int x = rect.left(); x <= rect.right(); ++x)
            black += image.pixelColor(x, y) == QColor(Qt::black);
        // A row counts when more than four fifths of it is black, over 80 pixels in a width of
        // 100, which text does not reach.
        rows += black > rect.width() * 4 / 5;
    }
    return rows;
}

TEST_F(TemplateFixture, ATemplateItemShowsItsSlotBoundaries)
{
    planner.resize(1200, 700);
    QApplication::processEvents();
    // An hour and a half in 30-minute slots makes three slots, so two boundary lines are expected
    // inside the item.
    TSPPlanItem* slot = source.AddSlot(At(kGridMonday, 14), At(kGridMonday, 15, 30), kAnna, 30);
    planner.SetShowMode(TZVDayShowMode::smTemplate);
    // The lines are counted in a grabbed image, so rows 28 to 30, 14:00 to 15:30, must be scrolled
    // into view.
    planner.ScrollTo(26);
    QRect rect = ShownItemRect(planner, slot, 0, 28);
    ASSERT_FALSE(rect.isEmpty());
    rect.setLeft(rect.left() + 10); // past the bar
    const QImage image = planner.grab().toImage();
    // The rectangle is relative to the viewport but the image shows the whole planner, so it is
    // shifted by the viewport's position.
    EXPECT_EQ(FullWidthBlackRows(image, rect.translated(planner.viewport()->pos())), 2) << "three slots";
}

TEST_F(TemplateFixture, AnOverriddenDayShowsItsMark)
{
    // Monday + 2 is Wednesday: column 2 for Anna and 5 + 2 = 7 for Mads. The test source overrides
    // the day for both.
    source.overriddenDay = kGridMonday + 2;
    planner.SetShowMode(TZVDayShowMode::smAppointment);
    planner.SetShowMode(TZVDayShowMode::smNormal);
    EXPECT_EQ(planner.Column(2).ImageIndex, 44);
    EXPECT_EQ(planner.Column(7).ImageIndex, 44) << "Mads's Wednesday";
    EXPECT_EQ(planner.Column(1).ImageIndex, -1);
}

TEST_F(TemplateFixture, EditModeLocksItemsOfOtherSeries)
{
    TSPPlanItem* edited = source.Add(At(kGridMonday, 9), At(kGridMonday, 10), kAnna);
    edited->SerialID = QStringLiteral("{series}");
    TSPPlanItem* other = source.Add(At(kGridMonday, 11), At(kGridMonday, 12), kAnna);
    source.editMode = true;
    source.editSerialID = QStringLiteral("{series}");
    // Setting the edit fields on the source notifies nobody, so the grab forces a paint before the
    // codes are read.
    planner.grab();
    EXPECT_EQ(other->CodeID, TSPPlanItem::kLockedCodeID);
    EXPECT_EQ(edited->CodeID, -1);
}

TEST(TemplateMonthTest, TemplateModeAsksWithRegenerationAndShowsTheSlots)
{
    TestTemplateSource source;
    TSPMonthPlanner month;
    month.resize(700, 500);
    month.SetSource(&source);
    month.SetShowMode(TSPMonthPlanner::kShowTemplates);
    month.SetResources({kAnna});
    TSPPlanItem* slot = source.AddSlot(At(DayNumber(QDate(2025, 6, 4)), 9), At(DayNumber(QDate(2025, 6, 4)), 12), kAnna, 30);
    // The slot is added before this call, so loading the month of the new date finds it.
    month.SetDate(DayNumber(QDate(2025, 6, 10)));
    ASSERT_FALSE(source.templateRequests.empty());
    EXPECT_TRUE(source.templateRequests.back().force);
    // 4 June 2025 is a Wednesday, column 2 counted from Monday. Row 0 is the week of 26 May, which
    // ends on 1 June, so the slot is in row 1.
    EXPECT_NE(month.FindDisplayItem(slot, 2, 1), nullptr);
}

TEST(TemplateStripTest, SlotsShowInTheBottomStrip)
{
    TestTemplateSource source;
    TZVOneVerticalDayPlanner strip;
    strip.SetSource(&source);
    strip.SetResources({kAnna});
    strip.SetDate(kGridMonday);
    TSPPlanItem* slot = source.AddSlot(At(kGridMonday, 9), At(kGridMonday, 11), kAnna, 30);
    strip.resize(800, 110);
    strip.show();
    QApplication::processEvents();
    strip.SetShowTemplate(false);
    strip.SetShowTemplate(true); // rebuilds with the slot
    // These are assertions because Items(0) below needs the slot to be in the list.
    ASSERT_TRUE(strip.TemplateStripShown());
    ASSERT_EQ(strip.TemplateList().Count(), 1);
    bool before = false;
    bool after = false;
    QRect rect;
    strip.GetDisplayItemRect(strip.TemplateList().Items(0), 0, before, after, rect, 0);
    EXPECT_EQ(rect.bottom(), strip.CellsArea().bottom());
    EXPECT_EQ(rect.height(), TZVOneVerticalDayPlanner::kTemplateStripHeight);
    EXPECT_EQ(strip.ItemAt(rect.center().x(), rect.center().y()), slot);
    EXPECT_EQ(strip.ItemAt(rect.center().x(), rect.top() - 10), nullptr) << "above the strip: no appointment there";
}

} // namespace
} // namespace qor
