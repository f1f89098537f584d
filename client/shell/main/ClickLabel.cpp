/*
 * Emits Clicked when the left button is released, after QLabel's own handling.
 */
#include "ClickLabel.h"

#include <QMouseEvent>

namespace qor {

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Clicked();
}

} // namespace qor
