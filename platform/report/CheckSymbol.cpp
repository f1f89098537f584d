#include "CheckSymbol.h"

namespace qor {

namespace {

QPointF At(const QRectF& square, double x, double y)
{
    return {square.left() + x * square.width(), square.top() + y * square.height()};
}

void AddCheckMark(std::vector<PageItem>& items, const QRectF& square, double penWidth, const QColor& colour)
{
    const QPointF corner = At(square, 0.42, 0.78);
    items.push_back(LineItem{At(square, 0.2, 0.52), corner, penWidth, colour});
    items.push_back(LineItem{corner, At(square, 0.82, 0.22), penWidth, colour});
}

void AddCross(std::vector<PageItem>& items, const QRectF& square, double penWidth, const QColor& colour)
{
    items.push_back(LineItem{At(square, 0.22, 0.22), At(square, 0.78, 0.78), penWidth, colour});
    items.push_back(LineItem{At(square, 0.78, 0.22), At(square, 0.22, 0.78), penWidth, colour});
}

} // namespace

std::vector<PageItem> CheckSymbolItems(const QRectF& square, CheckStyle style, bool checked, const QColor& colour,
                                       const QColor& background)
{
    std::vector<PageItem> items;
    if (background.isValid() && background.alpha() != 0)
        items.push_back(RectItem{square, ReportShapeKind::Rectangle, 0, background, background});
    const bool boxed = style == CheckStyle::CheckInBox || style == CheckStyle::XInBox;
    const double penWidth = std::max(1.0, square.height() / 12);
    if (boxed)
        items.push_back(RectItem{square.adjusted(1, 1, -1, -1), ReportShapeKind::Rectangle, 1, colour, QColor(Qt::transparent)});
    if (!checked)
        return items;
    if (style == CheckStyle::CheckInBox || style == CheckStyle::CheckMark)
        AddCheckMark(items, square, penWidth, colour);
    else
        AddCross(items, square, penWidth, colour);
    return items;
}

} // namespace qor
