/*
 * Pins down the arithmetic and the pixels of a working copy: rounding halves to even, fitting the
 * longer side into 1000 without enlarging, zooming in percent, and reducing to opaque RGB. The
 * first three run tables of values through one function each; MakeWorkingCopy is then tested on
 * whole pictures.
 */
#include "ImagingError.h"
#include "WorkingCopy.h"

#include "ImagingTestSupport.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct RoundCase {
    double value;
    int rounded;
};

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, RoundsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().rounded);
}

// Rounding halves away from zero would give 1 for 0.5 and 3 for 2.5, so these rows tell the two
// rules apart; 1.5 and 3.5 agree under both. 2.4999 and 2.5001 show that just an exact half goes
// to the even side.
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
                         testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2}, RoundCase{3.5, 4},
                                         RoundCase{2.4999, 2}, RoundCase{2.5001, 3}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2},
                                         RoundCase{749.99996, 750}, RoundCase{7.0, 7}));

struct SizeCase {
    QSize source;
    QSize expected;
};

class WorkingCopySizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(WorkingCopySizeTest, KeepsTheLongerSideWithinTheLimit)
{
    EXPECT_EQ(WorkingCopySize(GetParam().source), GetParam().expected);
}

// The longer side becomes 1000 and the other shrinks alike: 3000 x 1001 gives 1001 / 3 = 333.67,
// hence 334. For 100000 x 3 the short side would round from 0.03 to 0, yet 1 is expected, so no
// side vanishes.
INSTANTIATE_TEST_SUITE_P(Sizes, WorkingCopySizeTest,
                         testing::Values(SizeCase{{4000, 3000}, {1000, 750}}, SizeCase{{1500, 3000}, {500, 1000}},
                                         SizeCase{{800, 600}, {800, 600}}, SizeCase{{1200, 1200}, {1000, 1000}},
                                         SizeCase{{1000, 1000}, {1000, 1000}}, SizeCase{{1001, 1000}, {1000, 999}},
                                         SizeCase{{1600, 1000}, {1000, 625}}, SizeCase{{3000, 1001}, {1000, 334}},
                                         // 1000 / 16 = 62.5 and 1000 / 80 = 12.5 go to the even neighbour.
                                         SizeCase{{16000, 1000}, {1000, 62}}, SizeCase{{1000, 80000}, {12, 1000}},
                                         SizeCase{{100000, 3}, {1000, 1}}));

struct ZoomCase {
    QSize picture;
    int zoom;
    QSize expected;
};

class ZoomedSizeTest : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomedSizeTest, ScalesBothSides)
{
    EXPECT_EQ(ZoomedSize(GetParam().picture, GetParam().zoom), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedSizeTest,
                         testing::Values(ZoomCase{{1000, 750}, 10, {100, 75}}, ZoomCase{{1000, 750}, 200, {2000, 1500}},
                                         ZoomCase{{1000, 750}, 100, {1000, 750}},
                                         // 0.5 * 5 = 2.5 and 0.5 * 7 = 3.5: halves to even.
                                         ZoomCase{{5, 7}, 50, {2, 4}}, ZoomCase{{1000, 750}, 55, {550, 412}},
                                         ZoomCase{{3, 3}, 10, {0, 0}}));

TEST(MakeWorkingCopyTest, ReducesToRgbOnWhiteKeepingTheResolution)
{
    QImage source(2000, 500, QImage::Format_ARGB32);
    // Fully transparent, so the white expected below can only come from a background put under the
    // picture.
    source.fill(Qt::transparent);
    source.setDotsPerMeterX(11811); // 300 dpi
    source.setDotsPerMeterY(11811);
    const QImage copy = MakeWorkingCopy(source);
    EXPECT_EQ(copy.size(), QSize(1000, 250));
    EXPECT_EQ(copy.format(), QImage::Format_RGB888);
    EXPECT_EQ(copy.pixel(500, 100), qRgb(255, 255, 255));
    // 11811 dots per metre * 0.0254 = 299.9994, so 300 needs rounding.
    EXPECT_EQ(HorizontalDpi(copy), 300);
}

TEST(MakeWorkingCopyTest, KeepsASmallPictureAsItIs)
{
    // Both sides are below the limit, so nothing is resampled and colours are compared exactly.
    const QImage source = test::NumberedPicture(3, 2);
    const QImage copy = MakeWorkingCopy(source);
    ASSERT_EQ(copy.size(), source.size());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(copy.pixel(x, y), source.pixel(x, y)) << x << "," << y;
}

TEST(MakeWorkingCopyTest, RefusesANullPicture)
{
    EXPECT_THROW(MakeWorkingCopy(QImage()), ImagingError);
}

} // namespace
} // namespace qor
