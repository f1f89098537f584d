/*
 * Shows one content widget in a frameless window next to its anchor and reports when it closes.
 * ShowAt clears the result, sizes, places and shows the window, then moves the focus into it.
 * Closing by key, by call or by losing the focus ends in a hide, and hideEvent turns that into
 * OnPopHide.
 */
#include "ZVfrmPopUp.h"

#include "FocusLossWatcher.h"
#include "PopUpPlacement.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace qor {

TZVfrmPopUp::TZVfrmPopUp(QWidget* anchor, int frameStyle)
    : QFrame(anchor, Qt::Popup | Qt::FramelessWindowHint), m_anchor(anchor), m_layout(new QVBoxLayout(this))
{
    setFrameStyle(frameStyle == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    resize(100, 100);
    connect(new FocusLossWatcher(this), &FocusLossWatcher::FocusLost, this, &TZVfrmPopUp::HideOnDeactivation);
}

void TZVfrmPopUp::SetContent(QWidget* content)
{
    if (m_content == content)
        return;
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
    }
    m_content = content;
    if (content) {
        m_layout->addWidget(content);
        // Needed for a widget that was hidden when an earlier call replaced it.
        content->show();
    }
}

void TZVfrmPopUp::ShowAt(QPoint point, int offset)
{
    m_modalResult = kPopUpNoResult;
    if (m_autoSize)
        adjustSize();
    const QPoint screenPoint = ScreenPoint(point);
    QScreen* screen = QGuiApplication::screenAt(screenPoint);
    // No screen lies under a point outside the desktop; the anchor's screen is used then, or the
    // primary one without an anchor.
    if (!screen)
        screen = m_anchor ? m_anchor->screen() : QGuiApplication::primaryScreen();
    setGeometry(PlacePopUp(screenPoint, offset, size(), screen->availableGeometry()));
    show();
    if (m_content)
        m_content->setFocus(Qt::PopupFocusReason);
}

void TZVfrmPopUp::HidePopUp()
{
    hide();
}

void TZVfrmPopUp::CloseWithResult(int result)
{
    // Set before hiding, because OnPopHide is sent during hide and its handlers read ModalResult.
    m_modalResult = result;
    hide();
}

bool TZVfrmPopUp::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        HideOnDeactivation();
    return QFrame::event(event);
}

void TZVfrmPopUp::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // Spontaneous hides come from the window system and do not count as a close.
    if (!event->spontaneous())
        emit OnPopHide();
}

void TZVfrmPopUp::keyPressEvent(QKeyEvent* event)
{
    // QWidget would close a pop-up on Escape too, but without setting the cancel result.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CloseWithResult(kPopUpResultCancel);
        return;
    }
    QFrame::keyPressEvent(event);
}

void TZVfrmPopUp::HideOnDeactivation()
{
    if (m_autoDeactivate && isVisible())
        HidePopUp();
}

QPoint TZVfrmPopUp::ScreenPoint(QPoint point) const
{
    return m_parentClientToScreen && m_anchor ? m_anchor->mapToGlobal(point) : point;
}

} // namespace qor
