/*
 * Turns a line's position, style and weight into one-pixel strokes and paints them. LineStrokes
 * does the geometry without a widget; TZVLine holds the settings, asks for a repaint when one is
 * set and computes the strokes anew in paintEvent from its current size and resolution.
 */
#include "ZVLine.h"

#include <QPainter>
#include <cmath>

namespace qor {

namespace {

// The stroke at a distance from the edge.
QLine StrokeAt(const QSize& size, TppLinePositionType position, int distance)
{
    // QLine includes its end points, so a width of 40 ends at 39.
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    switch (position) {
    case TppLinePositionType::lpTop:
        return {0, distance, right, distance};
    case TppLinePositionType::lpBottom:
        return {0, bottom - distance, right, bottom - distance};
    case TppLinePositionType::lpLeft:
        return {distance, 0, distance, bottom};
    case TppLinePositionType::lpRight:
        return {right - distance, 0, right - distance, bottom};
    default:
        return {};
    }
}

} // namespace

std::vector<QLine> LineStrokes(const QSize& size, TppLinePositionType position, TppLineStyleType style, double weight,
                               int dpi)
{
    if (position == TppLinePositionType::lpDiagLeft || position == TppLinePositionType::lpDiagRight)
        return {};
    // At 96 dpi a weight of 1.5 gives 96 * 1.5 / 72 = 2 strokes; 0.5 gives 0.67, rounded to 1. A
    // weight of 0 still gives one stroke.
    const int thickness = std::max(1, int(std::lround(dpi * weight / 72.0)));
    std::vector<QLine> strokes;
    for (int i = 0; i < thickness; ++i)
        strokes.push_back(StrokeAt(size, position, i));
    if (style == TppLineStyleType::lsDouble)
        for (int i = 0; i < thickness; ++i)
            strokes.push_back(StrokeAt(size, position, 2 * thickness + i));
    return strokes;
}

TZVLine::TZVLine(QWidget* parent) : QWidget(parent) {}

void TZVLine::SetPen(const QPen& pen)
{
    m_pen = pen;
    update();
}

void TZVLine::SetPosition(TppLinePositionType position)
{
    m_position = position;
    update();
}

void TZVLine::SetStyle(TppLineStyleType style)
{
    m_style = style;
    update();
}

void TZVLine::SetWeight(double points)
{
    m_weight = points;
    update();
}

void TZVLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen = m_pen;
    // The thickness is already in the number of strokes, so a wider pen would fill the gap; only
    // the copy is changed.
    pen.setWidth(1);
    painter.setPen(pen);
    for (const QLine& stroke : LineStrokes(size(), m_position, m_style, m_weight, logicalDpiY()))
        painter.drawLine(stroke);
}

} // namespace qor
