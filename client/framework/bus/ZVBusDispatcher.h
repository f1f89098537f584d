#pragma once

#include "BusMessages.h"
#include "BusPoster.h"
#include "ModuleIds.h"
#include "ZVMsgList.h"
#include "ZVSubscriberList.h"

#include <QObject>

#include <deque>
#include <vector>

namespace qor {

class TZVApplicationEvents;

// The application window of the bus: takes the window messages posted to it through Qt's event
// queue, in post order, and hands every bus message to each attached endpoint in the order they
// attached. It owns the payload and subscriber lists. Endpoints must not outlive it.
class TZVBusDispatcher final : public QObject, public IBusPoster {
    Q_OBJECT

public:
    explicit TZVBusDispatcher(QObject* parent = nullptr);
    ~TZVBusDispatcher() override;

    TZVMsgList& Messages() { return m_messages; }
    TZVSubscriberList& Subscribers() { return m_subscribers; }

    // Queues a message no endpoint posted (every endpoint may hear it).
    void Post(quint32 message, int senderModuleId, qintptr lParam) override;
    // Queues a message posted through poster, which hears it only when its flags ask for own posts.
    void PostFrom(const TZVApplicationEvents* poster, uint msg, quintptr wParam, qintptr lParam);
    // Hands object at once to the endpoints subscribed to objects, poster included only by its flags.
    void SendObject(const TZVApplicationEvents* poster, TModuleID senderModuleID, QObject* object);

    void Attach(TZVApplicationEvents* endpoint);
    void Detach(TZVApplicationEvents* endpoint);

signals:
    // Every window message the application window took, bus or not, after the endpoints had a bus
    // message; a payload it names can still be read, without taking a share.
    void WindowMessage(uint msg, quintptr wParam, qintptr lParam);

protected:
    bool event(QEvent* event) override;

private:
    struct PendingPost {
        uint msg;
        quintptr wParam;
        qintptr lParam;
        const TZVApplicationEvents* poster;
    };

    const TZVApplicationEvents* TakePoster(const TBusMessage& message);
    template <typename Visit>
    void ForEachEndpoint(Visit visit);

    TZVMsgList m_messages;
    TZVSubscriberList m_subscribers;
    std::vector<TZVApplicationEvents*> m_endpoints;
    std::deque<PendingPost> m_pendingPosts;
    int m_visitDepth = 0;
};

// The process's bus, created on first use.
TZVBusDispatcher& ApplicationBus();

} // namespace qor
