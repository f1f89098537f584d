/*
 * Turns window messages taken from Qt's event queue into visits to the attached endpoints. A
 * queued event holds just the message number and its two parameters, so PostFrom keeps the poster
 * in m_pendingPosts and event() claims it again on arrival. A handler may attach or detach
 * endpoints or start a nested visit while one is running, so Detach and ForEachEndpoint share
 * m_visitDepth to keep the indexes steady.
 */
#include "ZVBusDispatcher.h"

#include "Clock.h"
#include "WinMessages.h"
#include "ZVApplicationEvents.h"

#include <algorithm>

namespace qor {

TZVBusDispatcher::TZVBusDispatcher(QObject* parent) : QObject(parent) {}

TZVBusDispatcher::~TZVBusDispatcher() = default;

void TZVBusDispatcher::Post(quint32 message, int senderModuleId, qintptr lParam)
{
    PostMessage(this, message, quintptr(senderModuleId), lParam);
}

void TZVBusDispatcher::PostFrom(const TZVApplicationEvents* poster, uint msg, quintptr wParam, qintptr lParam)
{
    // event() claims these records for bus messages only, so msg must be one.
    m_pendingPosts.push_back({msg, wParam, lParam, poster});
    PostMessage(this, msg, wParam, lParam);
}

void TZVBusDispatcher::SendObject(const TZVApplicationEvents* poster, TModuleID senderModuleID, QObject* object)
{
    ForEachEndpoint([&](TZVApplicationEvents& endpoint) { endpoint.ReceiveObject(senderModuleID, object, poster); });
}

void TZVBusDispatcher::Attach(TZVApplicationEvents* endpoint)
{
    m_endpoints.push_back(endpoint);
}

// Pending posts of the endpoint stay on record with a null poster, so their messages still arrive,
// as if no endpoint had posted them. During a visit the slot is only nulled, because erasing it
// would shift later endpoints under the running index.
void TZVBusDispatcher::Detach(TZVApplicationEvents* endpoint)
{
    m_subscribers.UnsubscribeAll(endpoint);
    for (PendingPost& pending : m_pendingPosts)
        if (pending.poster == endpoint)
            pending.poster = nullptr;
    if (m_visitDepth > 0)
        std::replace(m_endpoints.begin(), m_endpoints.end(), endpoint, static_cast<TZVApplicationEvents*>(nullptr));
    else
        std::erase(m_endpoints, endpoint);
}

// Endpoints attached during the visit wait for the next message; detached ones are skipped.
template <typename Visit>
void TZVBusDispatcher::ForEachEndpoint(Visit visit)
{
    ++m_visitDepth;
    // The loop goes by index because an Attach from a handler may reallocate the vector.
    const std::size_t count = m_endpoints.size();
    for (std::size_t i = 0; i < count; ++i)
        if (TZVApplicationEvents* endpoint = m_endpoints[i])
            visit(*endpoint);
    // An inner visit leaves the null slots alone, since the outer one still counts on its
    // positions.
    if (--m_visitDepth == 0)
        std::erase(m_endpoints, nullptr);
}

const TZVApplicationEvents* TZVBusDispatcher::TakePoster(const TBusMessage& message)
{
    // Searching from the front pairs equal posts with their posters in post order.
    const auto found = std::find_if(m_pendingPosts.begin(), m_pendingPosts.end(), [&](const PendingPost& p) {
        return p.msg == message.Msg && p.wParam == message.WParam && p.lParam == message.LParam;
    });
    if (found == m_pendingPosts.end())
        return nullptr;
    const TZVApplicationEvents* poster = found->poster;
    m_pendingPosts.erase(found);
    return poster;
}

bool TZVBusDispatcher::event(QEvent* event)
{
    const WinMessageEvent* windowMessage = AsWinMessage(event);
    if (windowMessage == nullptr)
        return QObject::event(event);
    const TBusMessage message{windowMessage->Msg(), windowMessage->WParam(), windowMessage->LParam(), Now()};
    const bool isBusMessage = IsBusMessage(message.Msg);
    if (isBusMessage) {
        const TZVApplicationEvents* poster = TakePoster(message);
        ForEachEndpoint([&](TZVApplicationEvents& endpoint) { endpoint.Receive(message, poster); });
    }
    // This comes before the release below, which may delete the payload that listeners still want
    // to read.
    emit WindowMessage(message.Msg, message.WParam, message.LParam);
    // The application window's own share of the payload.
    if (isBusMessage && IsPayloadMessage(message.Msg))
        m_messages.ReleaseMessage(int(message.LParam));
    return true;
}

TZVBusDispatcher& ApplicationBus()
{
    static TZVBusDispatcher bus;
    return bus;
}

} // namespace qor
