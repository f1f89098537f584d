/*
 * Watches a combo box through an event filter that opens its list on focus in and may choose an
 * entry on focus out. The watch is a child of the box, so it needs no other owner and ends with
 * it. Events are observed and passed on to the base filter.
 */
#include "EcComboEntering.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QTimer>

namespace qor {

namespace {

bool FromKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

class TComboEnteringWatch : public QObject {
public:
    TComboEnteringWatch(QComboBox& box, TComboEntering entering) : QObject(&box), m_box(box), m_entering(std::move(entering))
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            Entered(static_cast<QFocusEvent*>(event)->reason());
        else if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Left();
        return QObject::eventFilter(watched, event);
    }

private:
    void Entered(Qt::FocusReason reason)
    {
        // Qt::OtherFocusReason is what a plain setFocus() reports. Mouse, popup and window
        // activation reasons match neither side, so they leave the list closed.
        const bool entering = FromKeyboard(reason) || (!m_entering.fromKeyboardOnly && reason == Qt::OtherFocusReason);
        if (!entering || m_box.count() < 2 || (m_entering.mayOpen && !m_entering.mayOpen()))
            return;
        // Opened once the focus has settled, so that the box keeps it behind its list.
        QTimer::singleShot(0, &m_box, [box = &m_box] {
            // Focus may have moved on, or the list been opened, before the timer fires, so both
            // are checked again.
            if (box->window()->focusWidget() == box && !box->view()->isVisible())
                box->showPopup();
        });
    }

    void Left()
    {
        // An index below 0 means no entry is chosen; an empty box is left as it is.
        if (m_entering.chooseFirstOnLeave && m_box.currentIndex() < 0 && m_box.count() > 0)
            m_box.setCurrentIndex(0);
    }

    QComboBox& m_box;
    TComboEntering m_entering;
};

} // namespace

void OpenListOnEntering(QComboBox& box, TComboEntering entering)
{
    new TComboEnteringWatch(box, std::move(entering));
}

} // namespace qor
