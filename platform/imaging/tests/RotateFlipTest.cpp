/*
 * Checks RotateFlipImage pixel by pixel against a table that tells, for types 0 to 7, where a
 * source pixel must land and whether width and height change places. The source gives each pixel
 * its own colour, so a misplaced one is noticed.
 */
#include "ImagingError.h"
#include "ImagingTestSupport.h"
#include "RotateFlip.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

// Where the source pixel (x, y) of a w x h picture lands.
using Mapping = std::function<QPoint(int x, int y, int w, int h)>;

struct OrientationCase {
    int type;
    bool swapsSides;
    Mapping map;
};

class RotateFlipTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(RotateFlipTest, MovesEveryPixelWhereTheTypeSays)
{
    const OrientationCase& c = GetParam();
    // Unequal sides, so a quarter turn that keeps width and height fails the size check.
    const int w = 4;
    const int h = 3;
    const QImage source = test::NumberedPicture(w, h);
    const QImage turned = RotateFlipImage(source, c.type);
    // Fatal, because the maps below would address pixels outside a picture of another size.
    ASSERT_EQ(turned.size(), c.swapsSides ? QSize(h, w) : QSize(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(turned.pixel(c.map(x, y, w, h)), source.pixel(x, y)) << x << "," << y;
}

// On 4 x 3, type 1 sends source pixel (1, 0) to (3 - 1 - 0, 1) = (2, 1), a clockwise quarter turn,
// and type 3 sends it to (0, 4 - 1 - 1) = (0, 2). Types 4 to 7 include a mirroring.
INSTANTIATE_TEST_SUITE_P(
    Types, RotateFlipTest,
    testing::Values(OrientationCase{0, false, [](int x, int y, int, int) { return QPoint(x, y); }},
                    OrientationCase{1, true, [](int x, int y, int, int h) { return QPoint(h - 1 - y, x); }},
                    OrientationCase{2, false, [](int x, int y, int w, int h) { return QPoint(w - 1 - x, h - 1 - y); }},
                    OrientationCase{3, true, [](int x, int y, int w, int) { return QPoint(y, w - 1 - x); }},
                    OrientationCase{4, false, [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); }},
                    OrientationCase{5, true, [](int x, int y, int, int) { return QPoint(y, x); }},
                    OrientationCase{6, false, [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }},
                    OrientationCase{7, true, [](int x, int y, int w, int h) { return QPoint(h - 1 - y, w - 1 - x); }}));

TEST(RotateFlipTransformTest, RefusesTypesOutsideTheEight)
{
    EXPECT_THROW(RotateFlipTransform(-1), ImagingError);
    EXPECT_THROW(RotateFlipTransform(8), ImagingError);
    EXPECT_THROW(RotateFlipImage(test::NumberedPicture(2, 2), 8), ImagingError);
}

} // namespace
} // namespace qor
