/*
 * Checks gamma and colour matrix adjustments on single pixels, whose results can be calculated by
 * hand. The saturation tests first compare the matrix itself and then its effect through
 * ApplyColorMatrix, so a failure tells a wrong matrix from a wrong application.
 */
#include "ColorAdjust.h"
#include "ImagingError.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

QImage OnePixel(QRgb colour, QImage::Format format = QImage::Format_RGB888)
{
    QImage pixel(1, 1, format);
    pixel.setPixel(0, 0, colour);
    return pixel;
}

struct GammaCase {
    double gamma;
    int input;
    int output;
};

class GammaTest : public testing::TestWithParam<GammaCase> {};

TEST_P(GammaTest, RaisesEachComponentToTheGamma)
{
    const GammaCase& c = GetParam();
    // Blue stays 0 in each case, since 0 raised to a positive gamma is 0.
    QImage picture = OnePixel(qRgb(c.input, c.input, 0));
    ApplyGamma(picture, c.gamma);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(c.output, c.output, 0));
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
}

// The output is 255 * (input / 255) ^ gamma, rounded: 128 at gamma 2 gives 64.25 and so 64, at
// gamma 0.5 it gives 180.7 and so 181.
INSTANTIATE_TEST_SUITE_P(Values, GammaTest,
                         testing::Values(GammaCase{2.0, 128, 64}, GammaCase{0.5, 128, 181}, GammaCase{1.5, 200, 177},
                                         GammaCase{1.0, 77, 77}, GammaCase{2.0, 255, 255}, GammaCase{0.5, 0, 0}));

TEST(GammaTest, KeepsAlphaAndRefusesAGammaNotAboveZero)
{
    QImage picture = OnePixel(qRgba(128, 128, 128, 100), QImage::Format_ARGB32);
    ApplyGamma(picture, 2.0);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 100);
    EXPECT_THROW(ApplyGamma(picture, 0.0), ImagingError);
    EXPECT_THROW(ApplyGamma(picture, -1.0), ImagingError);
}

TEST(SaturationMatrixTest, HoldsTheLuminanceWeightsInTheRowsOfTheInputs)
{
    const ColorMatrix matrix = SaturationMatrix(0.25f);
    const float rest = 0.75f;
    // A row is an input component and a column an output one. The weights add up to 1, so each
    // column adds up to 0.25 + 0.75 = 1 and greys keep their value.
    const float expected[3][3] = {{0.25f + 0.3086f * rest, 0.3086f * rest, 0.3086f * rest},
                                  {0.6094f * rest, 0.25f + 0.6094f * rest, 0.6094f * rest},
                                  {0.082f * rest, 0.082f * rest, 0.25f + 0.082f * rest}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_FLOAT_EQ(matrix[row][column], expected[row][column]) << row << "," << column;
    // The alpha and translation rows must be those of the identity matrix.
    for (int index = 3; index < 5; ++index)
        for (int other = 0; other < 5; ++other)
            EXPECT_EQ(matrix[index][other], index == other ? 1.0f : 0.0f) << index << "," << other;
    EXPECT_EQ(SaturationMatrix(1.0f), IdentityColorMatrix());
}

struct SaturationCase {
    float saturation;
    QRgb input;
    QRgb output;
};

class SaturationTest : public testing::TestWithParam<SaturationCase> {};

TEST_P(SaturationTest, MixesTheColourWithItsGrey)
{
    QImage picture = OnePixel(GetParam().input);
    ApplyColorMatrix(picture, SaturationMatrix(GetParam().saturation));
    EXPECT_EQ(picture.pixel(0, 0), GetParam().output);
}

// The grey of (200, 100, 50) is 61.72 + 60.94 + 4.1 = 126.76. At 0.5 red becomes 100 + 63.38,
// rounded to 163; at 2 it becomes 400 - 126.76 = 273.24, clamped to 255, while blue falls to
// -26.76 and is clamped to 0.
INSTANTIATE_TEST_SUITE_P(Values, SaturationTest,
                         testing::Values(SaturationCase{0.0f, qRgb(200, 100, 50), qRgb(127, 127, 127)},
                                         SaturationCase{0.5f, qRgb(200, 100, 50), qRgb(163, 113, 88)},
                                         // Above 1 the components leave 0..255 and are clamped.
                                         SaturationCase{2.0f, qRgb(200, 100, 50), qRgb(255, 73, 0)},
                                         SaturationCase{1.0f, qRgb(200, 100, 50), qRgb(200, 100, 50)}));

TEST(ColorMatrixTest, AddsTheTranslationRowInComponentUnits)
{
    // Row 4 is added whatever the input is, in units of 255: red becomes 10 + 0.2 * 255 = 61, and
    // blue 30 - 255 is clamped to 0.
    ColorMatrix matrix = IdentityColorMatrix();
    matrix[4][0] = 0.2f;  // + 51 red
    matrix[4][2] = -1.0f; // no blue
    QImage picture = OnePixel(qRgb(10, 20, 30));
    ApplyColorMatrix(picture, matrix);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(61, 20, 0));
}

} // namespace
} // namespace qor
