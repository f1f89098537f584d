/*
 * Installs an event filter that calls back on each resize event; the filter is a child of the
 * watched widget, so it needs no other owner.
 */
#include "EcResizeWatch.h"

#include <QEvent>
#include <QWidget>

namespace qor {

namespace {

class TResizeWatch : public QObject {
public:
    TResizeWatch(QWidget& widget, std::function<void()> resized) : QObject(&widget), m_resized(std::move(resized))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the widget handles the event itself, and the event is then passed
        // on. The callback must not be empty.
        if (event->type() == QEvent::Resize)
            m_resized();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_resized;
};

} // namespace

void OnResize(QWidget& widget, std::function<void()> resized)
{
    new TResizeWatch(widget, std::move(resized));
}

} // namespace qor
