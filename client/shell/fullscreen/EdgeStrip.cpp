/*
 * Reports mouse moves over the strip as a signal.
 */
#include "EdgeStrip.h"

namespace qor {

TEdgeStrip::TEdgeStrip(QWidget* parent) : QWidget(parent)
{
    // Without tracking, moves arrive only while a button is held.
    setMouseTracking(true);
}

void TEdgeStrip::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    emit MouseMoved();
}

} // namespace qor
