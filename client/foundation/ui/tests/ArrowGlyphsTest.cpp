/*
 * Checks the arrow glyphs pixel by pixel, by turning images into rows of text that can be compared
 * with drawings in the source. The parameterised test covers the stand-alone glyph image; the
 * other tests paint onto a larger canvas, where the offset and the untouched surroundings matter
 * too.
 */
#include "ArrowGlyphs.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The image as rows of "X" (pixels of the colour) and "." (transparent); "?" for anything else.
QStringList Rows(const QImage& image, const QColor& color)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only fully transparent pixels become a dot, so a half-transparent edge from
            // smoothing shows as "?" and fails the comparison.
            row += pixel == color ? QLatin1Char('X') : pixel.alpha() == 0 ? QLatin1Char('.') : QLatin1Char('?');
        }
        rows << row;
    }
    return rows;
}

// Three different parts, so swapped red and blue would not go unnoticed.
const QColor kInk(0x20, 0x40, 0x60);

// The name also becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct GlyphCase {
    const char* name;
    ArrowDirection direction;
    bool full;
    QStringList rows;
};

class ArrowGlyphTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(ArrowGlyphTest, DrawsTheCentredTriangle)
{
    const GlyphCase& c = GetParam();
    const QImage image = ArrowGlyphImage(c.direction, c.full, kInk);
    // A wrong size ends the test here, before the rows are compared.
    ASSERT_EQ(image.size(), QSize(8, 8));
    EXPECT_EQ(Rows(image, kInk), c.rows) << c.name;
}

// The small form lacks the widest line of the full one: the rows of DownFull are 8, 6, 4 and 2
// pixels wide, those of DownSmall 6, 4 and 2.
INSTANTIATE_TEST_SUITE_P(
    Directions, ArrowGlyphTest,
    ::testing::Values(GlyphCase{"UpFull",
                                ArrowDirection::Up,
                                true,
                                {"........", "........", "...XX...", "..XXXX..", ".XXXXXX.", "XXXXXXXX", "........", "........"}},
                      GlyphCase{"DownFull",
                                ArrowDirection::Down,
                                true,
                                {"........", "........", "XXXXXXXX", ".XXXXXX.", "..XXXX..", "...XX...", "........", "........"}},
                      GlyphCase{"RightFull",
                                ArrowDirection::Right,
                                true,
                                {"..X.....", "..XX....", "..XXX...", "..XXXX..", "..XXXX..", "..XXX...", "..XX....", "..X....."}},
                      GlyphCase{"LeftFull",
                                ArrowDirection::Left,
                                true,
                                {".....X..", "....XX..", "...XXX..", "..XXXX..", "..XXXX..", "...XXX..", "....XX..", ".....X.."}},
                      GlyphCase{"DownSmall",
                                ArrowDirection::Down,
                                false,
                                {"........", "........", ".XXXXXX.", "..XXXX..", "...XX...", "........", "........", "........"}},
                      GlyphCase{"LeftSmall",
                                ArrowDirection::Left,
                                false,
                                {"........", "....X...", "...XX...", "..XXX...", "..XXX...", "...XX...", "....X...",
                                 "........"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawArrowGlyphTest, PlacesTheGlyphAtThePointAndKeepsTheRest)
{
    QImage canvas(12, 12, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        // The inner scope ends the painter before the canvas is read.
        QPainter painter(&canvas);
        DrawArrowGlyph(3, 1, ArrowDirection::Down, true, painter, kInk);
    }
    // The glyph's base is its row 2 and its tip row 5, so drawing at (3, 1) puts the base at y = 3
    // from x = 3 to 10, and the tip at y = 6 on x = 6 and 7.
    EXPECT_EQ(canvas.pixelColor(3, 3), kInk);  // first pixel of the base row
    EXPECT_EQ(canvas.pixelColor(10, 3), kInk); // last pixel of the base row
    EXPECT_EQ(canvas.pixelColor(6, 6), kInk);  // the tip
    EXPECT_EQ(canvas.pixelColor(5, 6), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(2, 3), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(3, 2), QColor(Qt::white));
}

TEST(DrawPixelPatternTest, SetsExactlyTheMarkedPixels)
{
    QImage canvas(10, 6, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        // The 7 by 4 pattern at (2, 1) covers x 2 to 8 and y 1 to 4, which leaves a transparent
        // margin on every side to reveal stray pixels.
        DrawPixelPattern(painter, 2, 1, DownArrowPattern(), kInk);
    }
    EXPECT_EQ(Rows(canvas, kInk),
              (QStringList{"..........", "..XXXXXXX.", "...XXXXX..", "....XXX...", ".....X....", ".........."}));
}

TEST(DrawPixelPatternTest, DownArrowHasTheMenuArrowRows)
{
    EXPECT_EQ(DownArrowPattern(), (QStringList{"XXXXXXX", ".XXXXX.", "..XXX..", "...X..."}));
}

} // namespace
} // namespace qor
