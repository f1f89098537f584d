#pragma once

#include <QEvent>
#include <QString>

class QObject;

namespace qor {

// First message number free for a program's own messages.
inline constexpr uint WM_USER = 0x0400;

// A window message travelling through Qt's event queue. A receiver recognises it in its
// event() override with AsWinMessage() and may set a result for SendMessage.
class WinMessageEvent final : public QEvent {
public:
    WinMessageEvent(uint Msg, quintptr WParam, qintptr LParam);

    // The one event type every window message uses, registered on first use.
    static QEvent::Type EventType();

    uint Msg() const { return m_msg; }
    quintptr WParam() const { return m_wParam; }
    qintptr LParam() const { return m_lParam; }

    qintptr Result() const { return m_result; }
    void SetResult(qintptr result) { m_result = result; }

private:
    uint m_msg;
    quintptr m_wParam;
    qintptr m_lParam;
    qintptr m_result = 0;
};

// The window message an event carries, or nullptr when it is another event.
WinMessageEvent* AsWinMessage(QEvent* event);

// Queues the message for target; false when target is null. A message pending for an
// object that is deleted is discarded with it.
bool PostMessage(QObject* target, uint Msg, quintptr WParam, qintptr LParam);

// Delivers the message to target at once (from target's thread) and returns the result
// its handler set; 0 when target is null or nobody set a result.
qintptr SendMessage(QObject* target, uint Msg, quintptr WParam, qintptr LParam);

// A message number from 0xC000 up for name: the same number for the same name within the
// process, names compared without regard to case. Thread-safe. Throws qor::Exception for an
// empty name or when every number is taken.
uint RegisterWindowMessage(const QString& name);

} // namespace qor
