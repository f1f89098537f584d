/*
 * Draws a form's line control into a small image and compares which rows or columns are painted
 * with a pattern of # and dots.
 */
#include "FormShapes.h"

#include <QImage>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Which rows (or, for a line at a side, columns) of the drawn line are red, from the top or left.
QString Painted(const QImage& image, bool rows)
{
    // Gives one character per row or column: '#' if every pixel across it is red, '.' if even one
    // is not. A diagonal therefore gives dots alone, since it fills no column completely.
    QString painted;
    const int count = rows ? image.height() : image.width();
    for (int i = 0; i < count; ++i) {
        bool red = true;
        const int across = rows ? image.width() : image.height();
        for (int j = 0; j < across; ++j)
            red = red && (rows ? image.pixelColor(j, i) : image.pixelColor(i, j)) == QColor(Qt::red);
        painted += red ? u'#' : u'.';
    }
    return painted;
}

TEST(FormShapesTest, TheLineOfAFormIsDrawnAlongItsEdgeSingleOrDouble)
{
    struct Case {
        LinePosition position;
        LineStyle style;
        double weight;
        const char* painted;
    };
    // At 96 pixels per inch a weight of 1.5 points is 1.5 * 96 / 72 = 2 pixels and 2.25 is 3,
    // while 0.5 still gives 1. A double line has a gap as wide as its strokes, as in "##..##..".
    const Case cases[] = {
        {LinePosition::Top, LineStyle::Single, 0.5, "#......."},
        {LinePosition::Bottom, LineStyle::Double, 0.5, ".....#.#"},
        {LinePosition::Left, LineStyle::Double, 1.5, "##..##.."},
        {LinePosition::Right, LineStyle::Single, 2.25, ".....###"},
        {LinePosition::DiagRight, LineStyle::Single, 2.25, "........"},
    };
    for (const Case& test : cases) {
        Line line;
        line.color = Qt::red;
        line.position = test.position;
        line.style = test.style;
        line.weight = test.weight;
        TZVLine shown(line, nullptr);
        ASSERT_EQ(shown.logicalDpiY(), 96) << "the weights above are for 96 pixels per inch";
        shown.resize(8, 8);
        QImage image(shown.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        shown.render(&image);
        const bool rows = test.position == LinePosition::Top || test.position == LinePosition::Bottom;
        EXPECT_EQ(Painted(image, rows), QString::fromLatin1(test.painted)) << int(test.position);
    }
}

} // namespace
} // namespace qor
