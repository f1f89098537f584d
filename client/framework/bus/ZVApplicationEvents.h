#pragma once

#include "BusFlags.h"
#include "BusMessages.h"
#include "ModuleIds.h"
#include "ZVBusDispatcher.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace qor {

class TZVBusClient;

// The bus endpoint of one owner (data module, frame, mini frame; temporary ones too). It posts
// with the owner's module id and hands the messages its flags accept to the owner's handlers:
// at once when it can, else queued until the owner's party is active and the owner can take
// focus (FlushMessages, or the next bus message that arrives when it can).
class TZVApplicationEvents {
public:
    using TTextHandler = std::function<void(TModuleID senderModuleID, const QString& text)>;
    using TObjectHandler = std::function<void(TModuleID senderModuleID, QObject* object)>;
    // Sees every bus message that reaches the endpoint before its filter; handled = true keeps
    // the endpoint from dispatching it.
    using TMessageHook = std::function<void(const TBusMessage& message, bool& handled)>;

    explicit TZVApplicationEvents(TZVBusClient& owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVApplicationEvents();
    TZVApplicationEvents(const TZVApplicationEvents&) = delete;
    TZVApplicationEvents& operator=(const TZVApplicationEvents&) = delete;

    // The bus the endpoint is on.
    TZVBusDispatcher& Bus() const { return m_bus; }

    // The owner's module id unless one was set for this endpoint.
    TModuleID ModuleId() const;
    void SetModuleId(TModuleID moduleID);

    TBusFlags Flags() const { return m_flags; }
    void SetFlags(TBusFlags flags) { m_flags = flags; }

    // A disabled endpoint hears nothing and queues nothing.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    void PostDataRowChanged(int dataRowID);
    void PostDataRowSigned(int dataRowID);
    void PostDataRowAdded(int dataRowID = 0);
    void PostDataRowDeleted(int dataRowID);
    void PostModuleNotify(int value);
    void PostModuleNotifyAll(int value);
    void PostStyleChanged();
    void PostNotifyCode(int code);
    void PostString(const QString& text);
    void PostNewWithData(const QString& text);
    // Queued: the message owns the object until its last reader is done. Direct: the object
    // subscribers get it at once, then it is deleted.
    void PostObject(std::unique_ptr<QObject> object, bool queued);

    // A handler subscribes to "Str", "New" or "Obj"; an empty one unsubscribes.
    void SetOnReceiveString(TTextHandler handler);
    void SetOnNewWithData(TTextHandler handler);
    void SetOnReceiveObject(TObjectHandler handler);
    void SetOnMessage(TMessageHook hook) { m_onMessage = std::move(hook); }

    // Delivers the queued messages that can be delivered now.
    void FlushMessages();
    void ClearQueue();
    // The last message handed to the owner.
    std::optional<TBusMessage> GetLastMessage() const { return m_lastMessage; }

private:
    friend class TZVBusDispatcher;

    struct Routed {
        TBusMessage message;
        bool needsActiveParty = true;
        bool queueable = true;
    };
    struct Queued {
        TBusMessage message;
        bool needsActiveParty;
    };

    void Receive(const TBusMessage& message, const TZVApplicationEvents* poster);
    void ReceiveObject(TModuleID senderModuleID, QObject* object, const TZVApplicationEvents* poster);

    bool IsOwnEcho(const TZVApplicationEvents* poster) const;
    bool HookHandles(const TBusMessage& message) const;
    std::optional<Routed> Route(const TBusMessage& message) const;
    std::optional<Routed> RoutePayload(const TBusMessage& message, const QString& kind) const;
    bool AcceptsRowMessage(uint msg, TModuleID senderModuleID) const;
    bool CanDeliver(bool needsActiveParty) const;
    void Enqueue(const Routed& routed);
    std::vector<Queued>::iterator NextDeliverable();

    // The message's payload share is the endpoint's when it gets here.
    void Deliver(const TBusMessage& message);
    void DeliverPayload(const TBusMessage& message);
    void CallOwnerHandler(const TBusMessage& message);
    void Subscribe(const QString& kind, bool subscribed);
    void PostOwn(uint msg, qintptr lParam);

    TZVBusClient& m_owner;
    TZVBusDispatcher& m_bus;
    std::optional<TModuleID> m_moduleId;
    TBusFlags m_flags = 0;
    bool m_enabled = true;
    TTextHandler m_onReceiveString;
    TTextHandler m_onNewWithData;
    TObjectHandler m_onReceiveObject;
    TMessageHook m_onMessage;
    std::vector<Queued> m_queue;
    std::optional<TBusMessage> m_lastMessage;
    // Cleared on destruction, so that a loop whose handler destroyed the endpoint stops.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace qor
