/*
 * Lets a click on chosen child widgets move the keyboard focus to their frame, through an event
 * filter that the frame owns.
 */
#include "FrameFocus.h"

#include <QEvent>
#include <QWidget>

namespace qor {

namespace {

// Focuses the frame on a mouse press in the widgets it watches.
class FrameFocusOnPress final : public QObject {
public:
    explicit FrameFocusOnPress(QWidget& frame) : QObject(&frame), m_frame(frame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_frame.setFocus(Qt::MouseFocusReason);
        // The press is not consumed, so the area still handles it.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_frame;
};

} // namespace

void FocusFrameOnClick(QWidget& frame, std::initializer_list<QWidget*> areas)
{
    frame.setFocusPolicy(Qt::ClickFocus);
    // Parented to the frame, so it is deleted with it.
    auto* filter = new FrameFocusOnPress(frame);
    for (QWidget* area : areas)
        area->installEventFilter(filter);
}

} // namespace qor
