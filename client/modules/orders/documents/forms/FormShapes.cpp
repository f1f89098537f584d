#include "FormShapes.h"

#include <QPainter>

namespace qor {

TZVLine::TZVLine(const Line& line, QWidget* parent) : QWidget(parent), m_line(line)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TZVLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_line.color, 1));
    painter.drawLines(LineStrokes(m_line, size(), logicalDpiY()));
}

TFormShape::TFormShape(const Shape& shape, QWidget* parent) : QWidget(parent), m_shape(shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TFormShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = std::max(1.0, m_shape.penWidth);
    painter.setPen(QPen(m_shape.color, pen));
    painter.setBrush(m_shape.transparent ? QBrush(Qt::NoBrush) : QBrush(m_shape.fill));
    const QRectF area = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (m_shape.kind == ReportShapeKind::Ellipse)
        painter.drawEllipse(area);
    else
        painter.drawRect(area);
}

} // namespace qor
