/*
 * Checks the tiling arithmetic for view windows, with a plain rectangle as the screen and no real
 * window.
 */
#include "DocMultiList.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(DocMultiViewTilingTest, SixWindowsFillTwoRowsOfThreeAndTheSeventhGoesToTheCorner)
{
    const QRect workArea(100, 50, 1200, 900);
    const QSize size = DocMultiViewSize(workArea);
    EXPECT_EQ(size, QSize(395, 440));
    QList<QRect> open;
    QList<QPoint> positions;
    for (int window = 0; window < 8; ++window) {
        const QPoint next = NextDocMultiViewPosition(workArea, open);
        positions.append(next);
        open.append(QRect(next, size));
    }
    // The step is window size plus 5: 105 + 395 + 5 = 505 across, 55 + 440 + 5 = 500 down.
    EXPECT_EQ(positions, (QList<QPoint>{{105, 55}, {505, 55}, {905, 55}, {105, 500}, {505, 500}, {905, 500}, {1, 1}, {1, 1}}));
}

TEST(DocMultiViewTilingTest, RoundsTheWindowSizeDown)
{
    EXPECT_EQ(DocMultiViewSize(QRect(0, 0, 1000, 701)), QSize(328, 340));
}

} // namespace
} // namespace qor
