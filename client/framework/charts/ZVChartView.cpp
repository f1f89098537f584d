/*
 * Turns mouse drags on a Qt chart into zooming and panning, and renders the view into image bytes.
 * A press picks the mode, moves feed the rubber band or scroll the chart, and the release ends the
 * mode; events that fit neither go to the base class. ZoomInto is what sets m_panning, so a left
 * drag scrolls nothing before the first zoom, and StopPanning clears it again.
 */
#include "ZVChartView.h"

#include <QBuffer>
#include <QChart>
#include <QImage>
#include <QPainter>
#include <QMouseEvent>
#include <QRubberBand>

namespace qor {

TZVChartView::TZVChartView(QChart* chart, QWidget* parent)
    : QChartView(chart, parent), m_band(new QRubberBand(QRubberBand::Rectangle, viewport()))
{
    setRubberBand(QChartView::NoRubberBand);
}

void TZVChartView::StopPanning()
{
    m_panning = false;
    m_dragging = false;
    viewport()->unsetCursor();
}

void TZVChartView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::MiddleButton) {
        m_zooming = true;
        m_zoomFrom = at;
        m_band->setGeometry(QRect(at, QSize()));
        m_band->show();
        event->accept();
    } else if (event->button() == Qt::LeftButton && m_panning) {
        m_dragging = true;
        m_panFrom = at;
        viewport()->setCursor(Qt::ClosedHandCursor);
        event->accept();
    } else {
        QChartView::mousePressEvent(event);
    }
}

void TZVChartView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_zooming) {
        m_band->setGeometry(QRect(m_zoomFrom, at).normalized());
    } else if (m_dragging) {
        const QPoint moved = at - m_panFrom;
        // scroll counts y upwards while the mouse counts it downwards, so only x is negated: a
        // drag of 120 pixels to the right gives scroll(-120, 0) and brings earlier x values into
        // view.
        chart()->scroll(-moved.x(), moved.y());
        // The start follows the mouse, so the next move scrolls by its own distance and not by the
        // whole drag again.
        m_panFrom = at;
    } else {
        QChartView::mouseMoveEvent(event);
    }
}

void TZVChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_zooming && event->button() == Qt::MiddleButton) {
        m_zooming = false;
        m_band->hide();
        ZoomInto(QRect(m_zoomFrom, event->position().toPoint()).normalized());
    } else if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        viewport()->setCursor(Qt::OpenHandCursor);
    } else {
        QChartView::mouseReleaseEvent(event);
    }
}

void TZVChartView::ZoomInto(const QRect& dragged)
{
    // Clipped first, so the part of a drag outside the plot does not count towards the least size.
    const QRectF area = QRectF(dragged).intersected(chart()->plotArea());
    if (area.width() < kLeastZoomDrag || area.height() < kLeastZoomDrag)
        return;
    chart()->zoomIn(area);
    m_panning = true;
    viewport()->setCursor(Qt::OpenHandCursor);
}

QByteArray ChartPicture(const QChartView& view, const char* format, const QColor& background)
{
    QChart* chart = view.chart();
    const QBrush shown = chart->backgroundBrush();
    chart->setBackgroundBrush(background);
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    image.fill(background);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        const_cast<QChartView&>(view).render(&painter, QRectF(image.rect()), view.viewport()->rect());
    }
    chart->setBackgroundBrush(shown);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace qor
