/*
 * Paints a picture stretched over the whole widget, with optional shading and a focus frame on
 * top. The setters only store a value and request a repaint, and paintEvent reads them all, so the
 * owner must keep the widget's size in step with m_zoom.
 */
#include "ImageCanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

namespace qor {

TImageCanvas::TImageCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imgImage"));
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

void TImageCanvas::SetImage(const QImage* image)
{
    m_image = image;
    update();
}

void TImageCanvas::SetZoom(double zoom)
{
    m_zoom = zoom;
    update();
}

void TImageCanvas::SetShade(const QRect& imageRect)
{
    m_shade = imageRect;
    update();
}

void TImageCanvas::SetFocusRect(const QRect& controlRect)
{
    m_focusRect = controlRect;
    update();
}

void TImageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (!m_image || m_image->isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1.0);
    painter.drawImage(rect(), *m_image);
    if (!m_shade.isEmpty()) {
        // At zoom 0.5 a selection starting at x 100 is kept from control pixel 50.
        const QRectF kept(m_shade.x() * m_zoom, m_shade.y() * m_zoom, m_shade.width() * m_zoom, m_shade.height() * m_zoom);
        QPainterPath outside;
        outside.addRect(QRectF(rect()));
        outside.addRect(kept);
        // The path's default odd-even rule leaves the inner rectangle unfilled.
        painter.fillPath(outside, QColor(0, 0, 0, kShadeAlpha));
    }
    if (!m_focusRect.isEmpty()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = m_focusRect.normalized();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace qor
