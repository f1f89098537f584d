/*
 * Tests the stroke geometry as plain coordinates at a fixed 96 dpi, then the painted control by
 * reading pixels from an image.
 */
#include "ZVLine.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace qor {
namespace {

using P = TppLinePositionType;
using S = TppLineStyleType;

TEST(ZVLineTest, StrokesLieAlongTheNamedEdgeAndDoubleLinesLeaveAGapAsThickAsTheLine)
{
    const QSize size(40, 20);
    const struct {
        P position;
        S style;
        double weight;
        std::vector<QLine> strokes;
    } cases[] = {
        {P::lpTop, S::lsSingle, 0.5, {{0, 0, 39, 0}}},
        {P::lpTop, S::lsDouble, 0.5, {{0, 0, 39, 0}, {0, 2, 39, 2}}},
        {P::lpTop, S::lsSingle, 0, {{0, 0, 39, 0}}},
        {P::lpBottom, S::lsSingle, 1.5, {{0, 19, 39, 19}, {0, 18, 39, 18}}},
        {P::lpLeft, S::lsDouble, 0.75, {{0, 0, 0, 19}, {2, 0, 2, 19}}},
        {P::lpRight, S::lsDouble, 1.5, {{39, 0, 39, 19}, {38, 0, 38, 19}, {35, 0, 35, 19}, {34, 0, 34, 19}}},
        {P::lpDiagLeft, S::lsSingle, 1, {}},
        {P::lpDiagRight, S::lsDouble, 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineStrokes(size, c.position, c.style, c.weight, 96), c.strokes)
            << int(c.position) << ' ' << int(c.style) << ' ' << c.weight;
}

TEST(ZVLineTest, TheControlPaintsItsStrokesInThePensColour)
{
    TZVLine line;
    line.resize(30, 12);
    line.SetPosition(P::lpBottom);
    line.SetStyle(S::lsDouble);
    // Half a point rounds to one stroke at usual screen resolutions, so the double line takes rows
    // 11 and 9 of the 12.
    line.SetWeight(0.5);
    // The pen is wide on purpose: used as it is, it would also colour row 10 between the strokes.
    line.SetPen(QPen(Qt::red, 5));
    QImage image(line.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    line.render(&image);
    EXPECT_EQ(image.pixelColor(15, 11), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(15, 10), QColor(Qt::red)) << "the pen draws one pixel wide";
    EXPECT_EQ(image.pixelColor(15, 9), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(15, 8), QColor(Qt::red));
    EXPECT_EQ(line.Pen().width(), 5) << "the pen is kept as assigned";
}

} // namespace
} // namespace qor
