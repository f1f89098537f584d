#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

class QPainter;

namespace qor {

// Sets the pixels marked "X" in the rows of pattern, the first row at y, its first character at x.
void DrawPixelPattern(QPainter& painter, int x, int y, const QStringList& pattern, const QColor& color);

// The rows of the small menu arrow pointing down.
QStringList DownArrowPattern();

enum class ArrowDirection : int { Up = 0, Right = 1, Down = 2, Left = 3 };

// A triangle centred on an 8 x 8 transparent image: full is 8 pixels wide and 4 deep, otherwise
// 6 wide and 3 deep; its base lies across the direction it points to.
QImage ArrowGlyphImage(ArrowDirection direction, bool full, const QColor& color);

// The arrow glyph drawn with its 8 x 8 image at x, y.
void DrawArrowGlyph(int x, int y, ArrowDirection direction, bool full, QPainter& painter, const QColor& color);

} // namespace qor
