/*
 * Checks PlacePopUp, which turns a point, a vertical offset, a size and a work area into the
 * rectangle for a pop-up. It is plain geometry, so no window or screen is needed. The pop-up goes
 * below the point by the offset, or above the point if it would pass the bottom, and is then kept
 * inside the area.
 */
#include "PopUpPlacement.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The offset is the distance from the point down to the pop-up's top; it is not used when the
// pop-up goes above.
struct PlacementCase {
    const char* name;
    QPoint point;
    int offset;
    QPoint expectedTopLeft;
};

class PopUpPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// Work area 0,0 .. 799,599 with a 200 x 100 pop-up.
TEST_P(PopUpPlacementTest, KeepsThePopUpInsideTheWorkArea)
{
    const PlacementCase& c = GetParam();
    const QRect area(0, 0, 800, 600);
    const QRect placed = PlacePopUp(c.point, c.offset, QSize(200, 100), area);
    EXPECT_EQ(placed.topLeft(), c.expectedTopLeft);
    EXPECT_EQ(placed.size(), QSize(200, 100));
    EXPECT_TRUE(area.contains(placed));
}

// Past the right edge, x becomes 800 - 200 = 600. At y 550 the bottom would be 550 + 20 + 100 =
// 670, so the top moves to 550 - 100 = 450, while 480 + 20 + 100 = 600 just fits. With offset 500
// neither side has room: 60 - 100 = -40 is raised to 0.
INSTANTIATE_TEST_SUITE_P(Edges, PopUpPlacementTest,
                         ::testing::Values(PlacementCase{"Inside", QPoint(100, 100), 20, QPoint(100, 120)},
                                           PlacementCase{"PastRightEdge", QPoint(700, 100), 20, QPoint(600, 120)},
                                           PlacementCase{"PastLeftEdge", QPoint(-50, 100), 20, QPoint(0, 120)},
                                           PlacementCase{"PastBottomGoesAbovePoint", QPoint(100, 550), 20, QPoint(100, 450)},
                                           PlacementCase{"ExactlyFitsAtBottom", QPoint(100, 480), 20, QPoint(100, 500)},
                                           PlacementCase{"AboveTopEdge", QPoint(100, -80), 20, QPoint(100, 0)},
                                           PlacementCase{"NoRoomAboveEither", QPoint(100, 60), 500, QPoint(100, 0)},
                                           PlacementCase{"BottomRightCorner", QPoint(790, 590), 0, QPoint(600, 490)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PopUpPlacement, WorkAreaOffsetFromTheOrigin)
{
    const QRect area(1000, 50, 400, 300);
    EXPECT_EQ(PlacePopUp(QPoint(900, 10), 0, QSize(100, 100), area).topLeft(), QPoint(1000, 50));
    EXPECT_EQ(PlacePopUp(QPoint(1390, 200), 10, QSize(100, 100), area).topLeft(), QPoint(1300, 210));
    // The area ends at y 350 and 300 + 10 + 100 passes it, so the top goes to 300 - 100 = 200. The
    // right edge at 1400 limits x to 1300.
    EXPECT_EQ(PlacePopUp(QPoint(1390, 300), 10, QSize(100, 100), area).topLeft(), QPoint(1300, 200));
}

TEST(PopUpPlacement, LargerThanTheAreaKeepsItsTopLeftInside)
{
    const QRect placed = PlacePopUp(QPoint(10, 10), 0, QSize(900, 700), QRect(0, 0, 800, 600));
    // When both edges cannot be kept, the top left corner wins over the bottom right one.
    EXPECT_EQ(placed.topLeft(), QPoint(0, 0));
}

} // namespace
} // namespace qor
