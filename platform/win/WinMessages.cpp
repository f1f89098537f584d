#include "WinMessages.h"

#include "Error.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace qor {

namespace {

constexpr uint kFirstRegisteredMessage = 0xC000;
constexpr uint kLastRegisteredMessage = 0xFFFF;

struct RegisteredMessages {
    QMutex mutex;
    QHash<QString, uint> numbers; // by case-folded name
};

RegisteredMessages& Registered()
{
    static RegisteredMessages registered;
    return registered;
}

} // namespace

WinMessageEvent::WinMessageEvent(uint Msg, quintptr WParam, qintptr LParam)
    : QEvent(EventType()), m_msg(Msg), m_wParam(WParam), m_lParam(LParam)
{
}

QEvent::Type WinMessageEvent::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

WinMessageEvent* AsWinMessage(QEvent* event)
{
    if (event == nullptr || event->type() != WinMessageEvent::EventType())
        return nullptr;
    return static_cast<WinMessageEvent*>(event);
}

bool PostMessage(QObject* target, uint Msg, quintptr WParam, qintptr LParam)
{
    if (target == nullptr)
        return false;
    QCoreApplication::postEvent(target, new WinMessageEvent(Msg, WParam, LParam));
    return true;
}

qintptr SendMessage(QObject* target, uint Msg, quintptr WParam, qintptr LParam)
{
    if (target == nullptr)
        return 0;
    WinMessageEvent message(Msg, WParam, LParam);
    QCoreApplication::sendEvent(target, &message);
    return message.Result();
}

uint RegisterWindowMessage(const QString& name)
{
    if (name.isEmpty())
        throw Exception(QStringLiteral("A window message needs a name."));
    const QString key = name.toCaseFolded();
    auto& registered = Registered();
    const QMutexLocker lock(&registered.mutex);
    const auto found = registered.numbers.constFind(key);
    if (found != registered.numbers.cend())
        return found.value();
    const uint number = kFirstRegisteredMessage + uint(registered.numbers.size());
    if (number > kLastRegisteredMessage)
        throw Exception(QStringLiteral("No window message number is left for \"%1\".").arg(name));
    registered.numbers.insert(key, number);
    return number;
}

} // namespace qor
