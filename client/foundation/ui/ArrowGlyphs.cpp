/*
 * Draws small arrow heads pixel by pixel from text patterns, so their edges stay sharp. One
 * downward triangle is the source of all four directions: ArrowPattern flips or transposes its
 * rows, ArrowGlyphImage centres the result on a transparent image, and DrawPixelPattern sets the
 * points.
 */
#include "ArrowGlyphs.h"

#include <QPainter>

namespace qor {

namespace {

constexpr int kGlyphSize = 8;

// The triangle pointing down: each row one pixel narrower on both sides.
QStringList DownTriangle(int width, int depth)
{
    // Each row is padded to the full width, which Transposed and the centring rely on. Width 6 and
    // depth 3 give "XXXXXX", ".XXXX." and "..XX..".
    QStringList rows;
    for (int row = 0; row < depth; ++row)
        rows << QString(row, QLatin1Char('.')) + QString(width - 2 * row, QLatin1Char('X')) + QString(row, QLatin1Char('.'));
    return rows;
}

QStringList Reversed(const QStringList& rows)
{
    return QStringList(rows.rbegin(), rows.rend());
}

// Swaps rows and columns; needs at least one row, and all rows of equal length. The small down
// triangle becomes "X..", "XX.", "XXX", "XXX", "XX.", "X..", which points right.
QStringList Transposed(const QStringList& rows)
{
    QStringList columns;
    for (int column = 0; column < rows.first().size(); ++column) {
        QString line;
        for (const QString& row : rows)
            line += row.at(column);
        columns << line;
    }
    return columns;
}

QStringList ArrowPattern(ArrowDirection direction, bool full)
{
    const QStringList down = full ? DownTriangle(8, 4) : DownTriangle(6, 3);
    switch (direction) {
    case ArrowDirection::Up:
        return Reversed(down);
    case ArrowDirection::Right:
        return Transposed(down);
    case ArrowDirection::Left:
        // Flipped first, so the tip is in the top row and ends up in the left column after
        // transposing.
        return Transposed(Reversed(down));
    case ArrowDirection::Down:
        break;
    }
    return down;
}

} // namespace

void DrawPixelPattern(QPainter& painter, int x, int y, const QStringList& pattern, const QColor& color)
{
    // Saved and restored because the painter belongs to the caller, who keeps the pen and render
    // hints set before.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(color, 1));
    for (int row = 0; row < pattern.size(); ++row) {
        const QString& line = pattern.at(row);
        for (int column = 0; column < line.size(); ++column) {
            if (line.at(column) == QLatin1Char('X'))
                painter.drawPoint(x + column, y + row);
        }
    }
    painter.restore();
}

// Seven pixels wide, so it ends in a single pixel, unlike the even triangles above with a tip of
// two.
QStringList DownArrowPattern()
{
    return {QStringLiteral("XXXXXXX"), QStringLiteral(".XXXXX."), QStringLiteral("..XXX.."), QStringLiteral("...X...")};
}

QImage ArrowGlyphImage(ArrowDirection direction, bool full, const QColor& color)
{
    QImage image(kGlyphSize, kGlyphSize, QImage::Format_ARGB32);
    // A new QImage has undefined content, and the pattern sets only its "X" pixels.
    image.fill(Qt::transparent);
    const QStringList pattern = ArrowPattern(direction, full);
    // Integer division rounds down: the small down arrow, 6 by 3, starts at x 1 and y 2, with two
    // empty rows above and three below.
    const int x = (kGlyphSize - int(pattern.first().size())) / 2;
    const int y = (kGlyphSize - int(pattern.size())) / 2;
    QPainter painter(&image);
    DrawPixelPattern(painter, x, y, pattern, color);
    return image;
}

void DrawArrowGlyph(int x, int y, ArrowDirection direction, bool full, QPainter& painter, const QColor& color)
{
    painter.drawImage(x, y, ArrowGlyphImage(direction, full, color));
}

} // namespace qor
