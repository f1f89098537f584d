/*
 * Checks BicubicResize through properties a cubic filter must have: flat colours stay flat, ramps
 * stay linear, steep edges overshoot and shrinking averages. The remaining tests cover the
 * unchanged size, the resolution and refused arguments. Most pictures are built so that the
 * expected pixels can be worked out by hand.
 */
#include "BicubicResize.h"
#include "ImagingError.h"
#include "ImagingTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qor {
namespace {

// A picture one pixel high, so that a test looks at the horizontal filter by itself.
QImage Row(std::initializer_list<int> greys)
{
    QImage row(int(greys.size()), 1, QImage::Format_RGB888);
    int x = 0;
    for (int grey : greys)
        row.setPixel(x++, 0, qRgb(grey, grey, grey));
    return row;
}

class BicubicResizeSizeTest : public testing::TestWithParam<QSize> {};

TEST_P(BicubicResizeSizeTest, KeepsAFlatColourFlat)
{
    QImage flat(40, 30, QImage::Format_RGB32);
    flat.fill(qRgb(12, 130, 250));
    const QImage resized = BicubicResize(flat, GetParam());
    ASSERT_EQ(resized.size(), GetParam());
    EXPECT_EQ(resized.format(), QImage::Format_RGB888);
    // At the two corners the filter reaches past the picture, so lost weight there would darken
    // the colour. For the 1 x 1 target all three points coincide.
    for (const QPoint& point :
         {QPoint(0, 0), QPoint(resized.width() - 1, resized.height() - 1), QPoint(resized.width() / 2, resized.height() / 2)})
        EXPECT_EQ(resized.pixel(point), qRgb(12, 130, 250)) << point.x() << "," << point.y();
}

// Covers shrinking, a single pixel, enlarging and a size that grows in width while it shrinks in
// height.
INSTANTIATE_TEST_SUITE_P(Sizes, BicubicResizeSizeTest,
                         testing::Values(QSize(4, 3), QSize(1, 1), QSize(80, 60), QSize(400, 300), QSize(41, 7)));

TEST(BicubicResizeTest, KeepsThePictureAtItsOwnSize)
{
    const QImage picture = test::NumberedPicture(6, 5);
    EXPECT_EQ(BicubicResize(picture, picture.size()), picture);
}

TEST(BicubicResizeTest, FollowsALinearRampExactlyInside)
{
    // Target pixel 4 samples at 1.75 and expects 70, pixel 9 at 4.25 and expects 170. Within that
    // range a kernel reaching two pixels either way stays inside the row.
    const QImage resized = BicubicResize(Row({0, 40, 80, 120, 160, 200, 240}), QSize(14, 1));
    // Target pixel x samples the source at (x + 0.5) / 2 - 0.5; a cubic kernel reproduces a ramp.
    for (int x = 4; x < 10; ++x)
        EXPECT_EQ(qRed(resized.pixel(x, 0)), int(std::lround(40 * ((x + 0.5) / 2 - 0.5)))) << x;
}

TEST(BicubicResizeTest, OvershootsAtAnEdgeAsACubicKernelDoes)
{
    // A linear filter stays within 64..192; the negative lobes of the cubic kernel do not.
    const QImage resized = BicubicResize(Row({64, 64, 64, 192, 192, 192}), QSize(24, 1));
    // Both extremes start at the opposite end of the range, so the pixels alone decide them.
    int lowest = 255;
    int highest = 0;
    for (int x = 0; x < resized.width(); ++x) {
        lowest = std::min(lowest, qRed(resized.pixel(x, 0)));
        highest = std::max(highest, qRed(resized.pixel(x, 0)));
    }
    EXPECT_LT(lowest, 64);
    EXPECT_GT(highest, 192);
}

TEST(BicubicResizeTest, AveragesEverySourcePixelWhenShrinking)
{
    // Alternating black and white columns reduced by 10 come out mid grey, not as stray columns.
    QImage stripes(100, 2, QImage::Format_RGB888);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 2; ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage resized = BicubicResize(stripes, QSize(10, 1));
    // Each target pixel spans five black and five white columns, 127.5 on average; the outermost
    // two are left out because the filter meets the edge there.
    for (int x = 1; x < 9; ++x)
        EXPECT_NEAR(qRed(resized.pixel(x, 0)), 128, 3) << x;
}

TEST(BicubicResizeTest, KeepsTheResolution)
{
    QImage picture = test::NumberedPicture(8, 8);
    // The axes get different values, so swapping them would show.
    picture.setDotsPerMeterX(7874);
    picture.setDotsPerMeterY(3937);
    const QImage resized = BicubicResize(picture, QSize(3, 20));
    EXPECT_EQ(resized.dotsPerMeterX(), 7874);
    EXPECT_EQ(resized.dotsPerMeterY(), 3937);
}

TEST(BicubicResizeTest, RefusesANullPictureAndAnEmptySize)
{
    EXPECT_THROW(BicubicResize(QImage(), QSize(3, 3)), ImagingError);
    EXPECT_THROW(BicubicResize(test::NumberedPicture(3, 3), QSize(0, 3)), ImagingError);
    EXPECT_THROW(BicubicResize(test::NumberedPicture(3, 3), QSize(3, -1)), ImagingError);
}

} // namespace
} // namespace qor
