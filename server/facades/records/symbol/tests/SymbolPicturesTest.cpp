/*
 * Checks the drawn symbol figures from two sides: the BMP bytes of SymbolPicture are decoded by
 * QImage and sampled at a few pixels, and FigureCovers is asked directly. The parameterised test
 * runs once per FigureCase, and a separate test scans rows of the triangle.
 */
#include "SymbolPictures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace qor {
namespace {

struct FigureCase {
    const char* name;
    SymbolFigure figure;
    bool coversCentre;
    bool coversMiddleOfTopEdge; // (16, 4), just inside the margin
};

class SymbolPictureTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(SymbolPictureTest, TheBitmapDecodesToTheFigureInItsColourOnWhite)
{
    const FigureCase& figure = GetParam();
    const SymbolColour red{200, 30, 30};
    const QImage image = QImage::fromData(SymbolPicture(figure.figure, red), "BMP");
    // These two checks are assertions because the pixel reads below need a decoded image that
    // reaches to (31, 31).
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(32, 32));
    const QRgb covered = qRgb(200, 30, 30);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << "the margin stays white";
    EXPECT_EQ(image.pixel(31, 31), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(16, 16) == covered, figure.coversCentre);
    EXPECT_EQ(image.pixel(16, 4) == covered, figure.coversMiddleOfTopEdge) << "rows are not upside down";
    // The same flag is held against FigureCovers, so the predicate and the bitmap must agree at
    // the centre; the ring is the case where both must say no.
    EXPECT_EQ(FigureCovers(figure.figure, 16, 16), figure.coversCentre);
}

INSTANTIATE_TEST_SUITE_P(Figures, SymbolPictureTest,
                         ::testing::Values(FigureCase{"Triangle", SymbolFigure::Triangle, true, true},
                                           FigureCase{"Disc", SymbolFigure::Disc, true, true},
                                           FigureCase{"Cross", SymbolFigure::Cross, true, true},
                                           FigureCase{"Square", SymbolFigure::Square, true, true},
                                           FigureCase{"Diamond", SymbolFigure::Diamond, true, true},
                                           FigureCase{"Ring", SymbolFigure::Ring, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SymbolPictureLayoutTest, TheTriangleWidensTowardsItsBase)
{
    int previous = 0;
    // Samples rows 3, 8, 13, 18, 23 and 28. As previous starts at 0, row 3 must already cover a
    // pixel, and equal widths fail.
    for (int y = 3; y < 29; y += 5) {
        int width = 0;
        for (int x = 0; x < 32; ++x)
            width += FigureCovers(SymbolFigure::Triangle, x, y) ? 1 : 0;
        EXPECT_GT(width, previous) << y;
        previous = width;
    }
}

} // namespace
} // namespace qor
