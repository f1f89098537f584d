/*
 * Filters wheel events of the scroll area's viewport and of the widgets found in it at
 * construction, and moves the scroll bar itself. A handled turn is consumed, so a control under
 * the pointer does not react to it.
 */
#include "SheetWheelScroll.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace qor {

TSheetWheelScroll::TSheetWheelScroll(QScrollArea& workSpace) : QObject(&workSpace), m_workSpace(workSpace)
{
    QWidget* viewport = workSpace.viewport();
    viewport->installEventFilter(this);
    for (QWidget* child : viewport->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TSheetWheelScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && Scroll(*static_cast<QWheelEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

bool TSheetWheelScroll::Scroll(const QWheelEvent& wheel)
{
    const QWidget* viewport = m_workSpace.viewport();
    // The global position is mapped back because the event may have come to a child with
    // coordinates of its own.
    if (!viewport->rect().contains(viewport->mapFromGlobal(wheel.globalPosition().toPoint())))
        return false;
    QScrollBar* bar = wheel.modifiers().testFlag(Qt::ShiftModifier) ? m_workSpace.horizontalScrollBar()
                                                                    : m_workSpace.verticalScrollBar();
    // Some systems turn a wheel with Shift into a sideways turn.
    const int delta = wheel.angleDelta().y() != 0 ? wheel.angleDelta().y() : wheel.angleDelta().x();
    const int lines = QApplication::wheelScrollLines();
    // Only the sign of the turn counts: with 3 lines and a single step of 20, a turn down adds 60.
    // setValue limits the result to the bar's range.
    bar->setValue(bar->value() + (delta > 0 ? -lines : lines) * bar->singleStep());
    return true;
}

} // namespace qor
