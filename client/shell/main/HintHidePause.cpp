/*
 * Answers tool tip events itself while a hide pause is set, and lets Qt handle them otherwise.
 */
#include "HintHidePause.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace qor {

namespace {

void ShowToolTip(const QPoint& globalPos, const QString& text, QWidget* widget, int msecs)
{
    QToolTip::showText(globalPos, text, widget, QRect(), msecs);
}

} // namespace

THintHidePause::THintHidePause(QObject* parent, HintShower shower)
    : QObject(parent), m_shower(shower ? std::move(shower) : HintShower(ShowToolTip))
{
}

bool THintHidePause::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || m_hidePause < 0 || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A widget without a text of its own keeps the event, as it may answer it in its own handler.
    if (widget->toolTip().isEmpty())
        return false;
    m_shower(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget, m_hidePause);
    // Consumed, otherwise Qt would show the hint again with its own timing.
    return true;
}

} // namespace qor
