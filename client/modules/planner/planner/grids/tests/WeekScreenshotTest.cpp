/*
 * Renders a week of two resources, saves the picture as planner-week.png in the current directory
 * and checks it by its pixels. The background tints are compared by channel order or lightness, so
 * small changes of shade do not break the test, while the selection outline must be pure red.
 */
#include "SPDay.h"

#include "PlannerTestSupport.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace test;

// Counts the pixels of a colour inside a rectangle of the image.
int CountColour(const QImage& image, const QRect& rect, const QColor& colour)
{
    int count = 0;
    // Clipping to the image keeps pixelColor within bounds; a rectangle wholly outside counts as
    // 0.
    const QRect area = rect.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

TEST(WeekScreenshotTest, WeekGridOfTwoResources)
{
    test::PlannerFixture f(QSize(1200, 700));
    TSPPlannerResource anna = kAnna;
    anna.SetColor(QColor(0x90, 0xc0, 0xf0));
    f.planner.SetResources({anna, kMads});
    // Grouping by date puts the resources side by side within each day, so a column is 2 * day +
    // resource: 0 is Anna's Monday, 1 Mads's Monday and 10 Anna's Saturday.
    f.planner.SetGroupBy(TSPGroupBy::grDate);
    f.planner.SetDate(kGridMonday);
    f.planner.SetViewMode(TSPDayViewMode::vmWeek);
    f.source.Add(At(kGridMonday, 8, 30), At(kGridMonday, 9, 30), kAnna, QStringLiteral("Berg, Eva"))->NoteText = QStringLiteral(
        "Control");
    // Shares 9:00 to 9:30 with the item before it, so the two must be laid out together in row 18.
    TSPPlanItem* overlap = f.source.Add(At(kGridMonday, 9), At(kGridMonday, 10), kAnna, QStringLiteral("Lund, Per"));
    overlap->SetColor(QColor(0xf0, 0xa0, 0x60));
    f.source.Add(At(kGridMonday + 1, 10), At(kGridMonday + 1, 11, 30), kMads, QStringLiteral("Holm, Ida"))->NoteText =
        QStringLiteral("Blood test and a long reason that wraps");
    f.source.Add(At(kGridMonday + 2, 8), At(kGridMonday + 2, 8, 15), kAnna, QStringLiteral("Short"));
    // Seconds as fractions of a day: the item runs from 00:00:05 to 00:00:15 on Thursday.
    TSPPlanItem* allDay = f.source.Add(kGridMonday + 3 + 5.0 / 86400, kGridMonday + 3 + 15.0 / 86400, kMads);
    allDay->SetCaption(QStringLiteral("Course"));
    allDay->SetAllDay(true);
    ASSERT_TRUE(f.planner.SelectItemByID(overlap->ItemID));

    const QImage image = f.planner.grab().toImage();
    const QString file = QDir::current().filePath(QStringLiteral("planner-week.png"));
    ASSERT_TRUE(image.save(file));

    // The selected item has its red outline, the weekend its red tint, the working time of
    // Anna's columns her colour's light tint.
    bool before = false, after = false;
    QRect rect;
    f.planner.GetDisplayItemRect(*f.planner.FindDisplayItem(overlap, 0, 18), 0, before, after, rect, 18);
    const QPoint offset = f.planner.viewport()->pos();
    // The two sides of an outline alone give about twice the height in red pixels, so the bound
    // leaves room for parts that are covered.
    EXPECT_GT(CountColour(image, rect.translated(offset), QColor(Qt::red)), rect.height());
    const auto cellColour = [&](int col, int row) {
        const TSPPlannerColumn& column = f.planner.Column(col);
        // Samples near the right edge and just below the top of the row, to hit background and not
        // text or grid lines.
        const int y = f.planner.CellsRect().top() + (row - f.planner.TopRow()) * f.planner.RowHeight(0) + 3;
        return image.pixelColor(QPoint(column.Right - 5, y) + offset);
    };
    const QColor saturday = cellColour(10, 24);
    EXPECT_GT(saturday.red(), saturday.green() + 20) << "weekend tint";
    const QColor annaMonday = cellColour(0, 24);
    EXPECT_GT(annaMonday.blue(), annaMonday.red()) << "Anna's colour";
    const QColor madsMonday = cellColour(1, 24);
    EXPECT_GT(madsMonday.red(), madsMonday.blue()) << "the yellow working time of a resource without colour";
    // Row 24 is noon, within working time; row 36 is 18:00, outside it.
    EXPECT_GT(cellColour(0, 24).lightness(), cellColour(0, 36).lightness()) << "working time is the lighter tint";
    EXPECT_EQ(f.planner.SubHeaderRows(), 1);
}

} // namespace
} // namespace qor
