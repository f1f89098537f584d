#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QPixmap;
class QSize;

namespace qor {

class ImageList;
class TSPPlanIcons;

// Drawing helpers of the planner grids.

// Per-channel average (each channel halved before adding).
QColor BlendColors(const QColor& c1, const QColor& c2);
// A cell tint over color: hatched with the checkerboard, or color blended towards white
// (once more when selected).
void FillTintedCell(QPainter& painter, const QRect& rect, bool hatched, bool selected, const QColor& color);
// The darker cell background: the tint blended with silver.
void FillCellBackground(QPainter& painter, const QRect& rect, bool hatched, bool selected, const QColor& color);
// From color2 at the top-left to color1 at the bottom-right.
void FillGradient(QPainter& painter, const QRect& rect, bool horizontal, const QColor& color1, const QColor& color2);
// A 4-pixel shadow along the right and bottom edges, alpha 90, 68, 34, 11 falling outward.
void DrawShadow(QPainter& painter, const QRect& rect);
// The glow across the bottom of a rectangle at least as high as the glow.
void DrawGlow(QPainter& painter, const QRect& rect);
// Each valid image of the icons in image-size steps, wrapping at the right edge, clipped at
// the bottom; nothing when one image is wider than the rectangle.
void DrawIcons(QPainter& painter, const QRect& rect, bool rightToLeft, const TSPPlanIcons& icons, const ImageList* images);
// The up arrow at the top and the down arrow 8 pixels above the bottom, 20 pixels from the
// right edge (at the left edge right-to-left).
void DrawMoreArrows(QPainter& painter, const QRect& rect, bool rightToLeft, bool moreBelow, bool moreAbove);
// The "more" mark at the left, 9 pixels above the bottom (15 from the right edge right-to-left).
void DrawMoreMark(QPainter& painter, const QRect& rect, bool rightToLeft);

// An off-screen buffer for a client size: made anew only when smaller than the client or more
// than 32 pixels larger in either direction.
void FitBuffer(QPixmap& buffer, const QSize& client);

// The 8 × 8 checkerboard: white where column and row have the same parity.
QBrush HatchBrush(const QColor& background, const QColor& foreground);

} // namespace qor
