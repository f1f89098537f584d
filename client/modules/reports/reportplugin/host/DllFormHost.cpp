/*
 * Turns the library's messages into focus moves and signals, and tracks whether the focus is
 * inside the panel. The library window has to be set before the init message arrives, because that
 * message collects its tab stops and focuses the first. Later entries by tab or mouse go through
 * Enter, while the application's focusChanged signal ends the activity.
 */
#include "DllFormHost.h"

#include "PluginMessage.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

namespace qor {

TDllFormHost::TDllFormHost(QWidget* owner) : QWidget(owner)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void TDllFormHost::SetActive(bool active)
{
    if (active == m_active)
        return;
    // Set before setFocus, because the focus change it causes already reads the flag;
    // OtherFocusReason keeps focusInEvent from calling Enter again.
    m_active = active;
    if (active)
        setFocus(Qt::OtherFocusReason);
}

bool TDllFormHost::ForwardKey(QorMessageId message, QorMessageParam wParam, QorMessageParam lParam)
{
    if (!m_active || !m_libraryWindow || QApplication::activeWindow() != window())
        return false;
    return QorSendMessage(m_libraryWindow, message, wParam, lParam) > 0;
}

bool TDllFormHost::ActivateByClick(const QWidget* target)
{
    if (m_active || !ContainsWindow(target))
        return false;
    SetActive(true);
    return true;
}

bool TDllFormHost::ContainsWindow(const QWidget* window) const
{
    // The list can hold empty entries, which a null window would otherwise match.
    return window && m_windows.contains(window);
}

void TDllFormHost::FocusFirst()
{
    if (m_windows.isEmpty())
        return;
    SetActive(true);
    FocusWindow(m_windows.first());
}

void TDllFormHost::FocusLast()
{
    if (m_windows.size() < 2)
        return;
    SetActive(true);
    // The last entry is the library window itself, so the last stop comes one before it: with
    // three stops and the form, index 4 - 2 = 2.
    FocusWindow(m_windows.at(m_windows.size() - 2));
}

void TDllFormHost::CollectWindows(QWidget* libraryWindow)
{
    if (!libraryWindow)
        return;
    m_windows += CollectTabStops(libraryWindow);
    m_windows << libraryWindow;
}

bool TDllFormHost::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (const WinMessageEvent* message = AsWinMessage(event))
        return HandleLibraryMessage(message->Msg(), QorMessageParam(message->WParam())) || handled;
    return handled;
}

bool TDllFormHost::HandleLibraryMessage(QorMessageId message, QorMessageParam wParam)
{
    if (message == RegisteredMessage(PluginMessages::kReadyToDoReport)) {
        emit ReadyToDoReport(wParam != 0);
    } else if (message == RegisteredMessage(PluginMessages::kInit)) {
        CollectWindows(m_libraryWindow);
        FocusFirst();
    } else if (message == RegisteredMessage(PluginMessages::kCloseReport)) {
        emit CloseReport(this);
    } else {
        return false;
    }
    return true;
}

void TDllFormHost::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (event->reason() != Qt::OtherFocusReason)
        Enter(event->reason() == Qt::BacktabFocusReason);
}

void TDllFormHost::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    Enter(event->modifiers().testFlag(Qt::ShiftModifier));
}

void TDllFormHost::Enter(bool backwards)
{
    if (backwards)
        FocusLast();
    else
        FocusFirst();
    // Reports the state the attempt left, so an inactive panel with no stop to focus reports
    // false.
    emit ActiveChanged(m_active);
}

// The focus leaving the panel and everything in it ends its activity.
void TDllFormHost::FocusChanged(QWidget* now)
{
    // A null now, when no widget of the application has the focus, counts as leaving; so does a
    // separate dialog, since isAncestorOf accepts only widgets of the same window.
    if (!m_active || (now && (now == this || isAncestorOf(now))))
        return;
    SetActive(false);
    emit ActiveChanged(m_active);
}

void TDllFormHost::FocusWindow(QWidget* window)
{
    if (window)
        window->setFocus(Qt::TabFocusReason);
}

} // namespace qor
