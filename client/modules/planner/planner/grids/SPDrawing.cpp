/*
 * Supplies the drawing primitives for planner grids: colour blending, hatched and tinted fills,
 * shadows, glows, icon rows and scroll marks. The functions keep no state of their own and work on
 * the painter and rectangle passed in; those that change the clip, pen or render hint save and
 * restore the painter. The fills share BlendColors and the checkerboard brush, so a change to
 * either alters the look of cells and items alike.
 */
#include "SPDrawing.h"

#include "SPPlanItem.h"

#include "ImageList.h"

#include <QBitmap>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qor {

namespace {

constexpr int kGlowHeight = 8;
constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = 6;
// Opacity of the shadow per pixel outward from the body; DrawShadow reads exactly four entries.
constexpr int kShadowAlpha[] = {90, 68, 34, 11};

QPixmap Checkerboard(const QColor& background, const QColor& foreground)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    // Both loops cover the whole image, which matters because a new QImage starts uninitialised.
    // The even side length lets the pattern repeat without a seam.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixelColor(x, y, (x % 2) == (y % 2) ? background : foreground);
    return QPixmap::fromImage(image);
}

// A small filled triangle pointing up or down.
void DrawArrow(QPainter& painter, QPoint topLeft, bool up)
{
    QPainterPath path;
    const QPointF tip(topLeft.x() + kArrowWidth / 2.0, up ? topLeft.y() : topLeft.y() + kArrowHeight);
    const double base = up ? topLeft.y() + kArrowHeight : topLeft.y();
    path.moveTo(tip);
    path.lineTo(topLeft.x(), base);
    path.lineTo(topLeft.x() + kArrowWidth, base);
    path.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, QColor(0x40, 0x40, 0x40));
    painter.restore();
}

} // namespace

// Averages two colours and drops their alpha. Each channel is halved before adding, so 100 with
// 255 gives 50 + 127 = 177, and white with white gives 254.
QColor BlendColors(const QColor& c1, const QColor& c2)
{
    return QColor(c1.red() / 2 + c2.red() / 2, c1.green() / 2 + c2.green() / 2, c1.blue() / 2 + c2.blue() / 2);
}

// Replaces the buffer when it is too small or more than 32 px too large, which loses its content.
// The 16 px of slack absorb small resizes: a buffer made for 800 px is 816 wide and serves widths
// from 784 to 816.
void FitBuffer(QPixmap& buffer, const QSize& client)
{
    if (buffer.width() < client.width() || buffer.height() < client.height() || buffer.width() > client.width() + 32 ||
        buffer.height() > client.height() + 32)
        buffer = QPixmap(client + QSize(16, 16));
}

QBrush HatchBrush(const QColor& background, const QColor& foreground)
{
    return QBrush(Checkerboard(background, foreground));
}

void FillTintedCell(QPainter& painter, const QRect& rect, bool hatched, bool selected, const QColor& color)
{
    if (hatched) {
        painter.fillRect(rect, HatchBrush(color, selected ? QColor(Qt::white) : QColor(0xa0, 0xa0, 0xa0)));
        return;
    }
    // Two blends with white take a channel of 100 to 177 and then 215; the selected shade goes one
    // step further to 234.
    QColor tint = BlendColors(BlendColors(color, Qt::white), Qt::white);
    if (selected)
        tint = BlendColors(tint, Qt::white);
    painter.fillRect(rect, tint);
}

void FillCellBackground(QPainter& painter, const QRect& rect, bool hatched, bool selected, const QColor& color)
{
    if (hatched) {
        painter.fillRect(rect, HatchBrush(color, selected ? QColor(Qt::black) : QColor(Qt::gray)));
        return;
    }
    // Here the selected shade is the darker one: a channel of 100 ends at 203 normally and at 174
    // when selected, after the final blend with light gray.
    QColor tint = BlendColors(BlendColors(color, Qt::white), Qt::white);
    if (selected)
        tint = BlendColors(color, tint);
    painter.fillRect(rect, BlendColors(tint, QColor(0xc0, 0xc0, 0xc0)));
}

void FillGradient(QPainter& painter, const QRect& rect, bool horizontal, const QColor& color1, const QColor& color2)
{
    QLinearGradient gradient(rect.topLeft(), horizontal ? rect.topRight() : rect.bottomLeft());
    // The second colour is at the top or left and the first at the opposite end.
    gradient.setColorAt(0, color2);
    gradient.setColorAt(1, color1);
    painter.fillRect(rect, gradient);
}

void DrawShadow(QPainter& painter, const QRect& rect)
{
    for (int i = 0; i < 4; ++i) {
        // Each step draws one strip right of the rectangle and one below it. Both grow with i so
        // that they meet at the corner without covering a pixel twice.
        const QColor shade(0, 0, 0, kShadowAlpha[i]);
        // right edge from 4 below the top, bottom edge from 4 right of the left
        painter.fillRect(QRect(rect.right() + 1 + i, rect.top() + 4, 1, rect.height() - 4 + i), shade);
        painter.fillRect(QRect(rect.left() + 4, rect.bottom() + 1 + i, rect.width() - 4 + i + 1, 1), shade);
    }
}

void DrawGlow(QPainter& painter, const QRect& rect)
{
    // A rectangle lower than the glow band gets none, as the band would stick out above it.
    if (rect.height() < kGlowHeight)
        return;
    const QRect glow(rect.left(), rect.bottom() - kGlowHeight + 1, rect.width(), kGlowHeight);
    QLinearGradient gradient(glow.topLeft(), glow.bottomLeft());
    gradient.setColorAt(0, QColor(255, 255, 255, 0));
    gradient.setColorAt(1, QColor(255, 255, 255, 180));
    painter.fillRect(glow, gradient);
}

// Lays the icons out in rows from the leading edge, wrapping when the next one does not fit and
// stopping when no height is left. Invalid indexes are skipped without leaving a gap.
void DrawIcons(QPainter& painter, const QRect& rect, bool rightToLeft, const TSPPlanIcons& icons, const ImageList* images)
{
    if (!images || images->Size() > rect.width())
        return;
    const int size = images->Size();
    int x = rightToLeft ? rect.right() - size + 1 : rect.left();
    int y = rect.top();
    for (int i = 0; i < icons.Count(); ++i) {
        const int index = icons.GetIcon(i);
        if (!images->IsValidIndex(index))
            continue;
        // In 40 px two icons of 16 fit; the third would end at 48 and moves to the next row. The
        // added 1 is there because QRect::right() is the last pixel inside.
        const bool fits = rightToLeft ? x >= rect.left() : x + size <= rect.right() + 1;
        if (!fits) {
            x = rightToLeft ? rect.right() - size + 1 : rect.left();
            y += size;
        }
        if (y >= rect.bottom())
            return;
        painter.save();
        // Intersecting keeps the caller's clip in force, so icons stay within the dirty area too.
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.drawPixmap(x, y, images->GetPixmap(index));
        painter.restore();
        x += rightToLeft ? -size : size;
    }
}

void DrawMoreArrows(QPainter& painter, const QRect& rect, bool rightToLeft, bool moreBelow, bool moreAbove)
{
    const int x = rightToLeft ? rect.left() : rect.right() - 20;
    if (moreAbove)
        DrawArrow(painter, QPoint(x, rect.top() + 2), true);
    // The arrow is 6 px high, so its tip ends 2 px above the bottom, mirroring the 2 px gap of the
    // upper one.
    if (moreBelow)
        DrawArrow(painter, QPoint(x, rect.bottom() - 8), false);
}

void DrawMoreMark(QPainter& painter, const QRect& rect, bool rightToLeft)
{
    const int x = rightToLeft ? rect.right() - 15 : rect.left() + 2;
    const int y = rect.bottom() - 9;
    painter.save();
    painter.setPen(QColor(0x40, 0x40, 0x40));
    // Three small dots, 4 px apart, form an ellipsis near the bottom edge.
    for (int i = 0; i < 3; ++i)
        painter.drawRect(x + i * 4, y + 3, 1, 1);
    painter.restore();
}

} // namespace qor
