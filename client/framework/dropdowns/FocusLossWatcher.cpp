/*
 * Joins two sources into one FocusLost signal: an event filter for the watched widget itself and
 * the application's focusChanged for widgets inside it.
 */
#include "FocusLossWatcher.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace qor {

FocusLossWatcher::FocusLossWatcher(QWidget* watched) : QObject(watched), m_watched(watched)
{
    watched->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusLossWatcher::OnFocusChanged);
}

bool FocusLossWatcher::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_watched && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        emit FocusLost();
    // Only observes; the watched widget must still receive its own events.
    return false;
}

void FocusLossWatcher::OnFocusChanged(QWidget* old, QWidget* now)
{
    // A focus-out of the watched widget itself has been told by the event filter.
    if (old == m_watched || !Holds(old) || Holds(now))
        return;
    emit FocusLost();
}

bool FocusLossWatcher::Holds(const QWidget* widget) const
{
    // A null widget skips the loop and counts as outside, so focus moving to none is a loss.
    for (; widget; widget = widget->parentWidget()) {
        if (widget == m_watched)
            return true;
    }
    return false;
}

} // namespace qor
