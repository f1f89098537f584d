/*
 * Connects one bus client to the dispatcher: it posts messages under the client's module id and
 * decides which incoming ones the client hears, and when. Receive first flushes older messages,
 * then offers the new one to the hook, and Route filters or rewrites it. What passes is delivered
 * at once if party and focus allow, or else queued for a later flush. Strings and objects lie in
 * the bus's message list under an id, and each queued or delivered payload message holds a reader
 * on its entry. Client code may destroy the endpoint while it runs, so code that goes on to use
 * members afterwards checks a shared alive flag first.
 */
#include "ZVApplicationEvents.h"

#include "JournalModule.h"
#include "ZVBusClient.h"

#include <QObject>

#include <algorithm>
#include <utility>

namespace qor {

namespace {

TModuleID SenderOf(const TBusMessage& message)
{
    // Copy, paste and cut carry a control pointer in WParam, which must not be read as a module
    // id. Values above 0xFF give miNone as well: 0xFF is still converted, 0x100 is not.
    if (IsFocusedControlMessage(message.Msg) || message.WParam > 0xFF)
        return TModuleID::miNone;
    return IntToModuleID(int(message.WParam));
}

const TZVParty* PartyOf(const TBusMessage& message)
{
    return reinterpret_cast<const TZVParty*>(message.LParam);
}

QObject* FocusedControlOf(const TBusMessage& message)
{
    return reinterpret_cast<QObject*>(message.WParam);
}

TBusFlags OtherModuleAcceptFlag(uint msg)
{
    switch (msg) {
    case WM_DATAROW_SIGNED:
        return kBusAcceptOtherSigned;
    case WM_DATAROW_CHANGED:
        return kBusAcceptOtherChanged;
    case WM_DATAROW_ADDED:
        return kBusAcceptOtherAdded;
    case WM_DATAROW_DELETED:
        return kBusAcceptOtherDeleted;
    // No flag exists for other messages, so AcceptsRowMessage refuses them from foreign modules.
    default:
        return 0;
    }
}

} // namespace

TZVApplicationEvents::TZVApplicationEvents(TZVBusClient& owner, TZVBusDispatcher& bus) : m_owner(owner), m_bus(bus)
{
    m_bus.Attach(this);
}

TZVApplicationEvents::~TZVApplicationEvents()
{
    *m_alive = false;
    // The alive flag is cleared first, so a FlushMessages, Receive or Deliver still on the stack
    // stops on return. The queue is released while the endpoint is still attached to the bus.
    ClearQueue();
    m_bus.Detach(this);
}

TModuleID TZVApplicationEvents::ModuleId() const
{
    // Until SetModuleId is called, the owner is asked each time, so a change of its id takes
    // effect with the next message.
    return m_moduleId.value_or(m_owner.BusModuleID());
}

void TZVApplicationEvents::SetModuleId(TModuleID moduleID)
{
    m_moduleId = moduleID;
}

void TZVApplicationEvents::PostOwn(uint msg, qintptr lParam)
{
    // WParam carries the module id that receivers filter on, while the this pointer lets IsOwnEcho
    // recognise the endpoint's own posts.
    m_bus.PostFrom(this, msg, quintptr(ModuleIDToInt(ModuleId())), lParam);
}

void TZVApplicationEvents::PostDataRowChanged(int dataRowID)
{
    PostOwn(WM_DATAROW_CHANGED, dataRowID);
}

void TZVApplicationEvents::PostDataRowSigned(int dataRowID)
{
    PostOwn(WM_DATAROW_SIGNED, dataRowID);
}

void TZVApplicationEvents::PostDataRowAdded(int dataRowID)
{
    PostOwn(WM_DATAROW_ADDED, dataRowID);
}

void TZVApplicationEvents::PostDataRowDeleted(int dataRowID)
{
    PostOwn(WM_DATAROW_DELETED, dataRowID);
}

void TZVApplicationEvents::PostModuleNotify(int value)
{
    PostOwn(WM_MODULE_NOTIFY, value);
}

void TZVApplicationEvents::PostModuleNotifyAll(int value)
{
    PostOwn(WM_MODULE_NOTIFY_ALL, value);
}

void TZVApplicationEvents::PostStyleChanged()
{
    PostOwn(WM_STYLE_CHANGED, 0);
}

void TZVApplicationEvents::PostNotifyCode(int code)
{
    // WParam is 0 here, so receivers do not learn this endpoint's module id.
    m_bus.PostFrom(this, WM_NOTIFY_CODE, 0, code);
}

void TZVApplicationEvents::PostString(const QString& text)
{
    PostOwn(WM_BUS_STRING, m_bus.Messages().StoreString(ModuleId(), text));
}

void TZVApplicationEvents::PostNewWithData(const QString& text)
{
    PostOwn(WM_NEW_WITH_DATA, m_bus.Messages().StoreString(ModuleId(), text));
}

void TZVApplicationEvents::PostObject(std::unique_ptr<QObject> object, bool queued)
{
    // A queued object passes into the message list, which holds it until its readers are done.
    // Otherwise ownership stays here and the object is destroyed when this method returns, so
    // receivers must not keep the pointer.
    if (queued)
        PostOwn(WM_BUS_OBJECT, m_bus.Messages().StoreObject(ModuleId(), std::move(object)));
    else
        m_bus.SendObject(this, ModuleId(), object.get());
}

void TZVApplicationEvents::Subscribe(const QString& kind, bool subscribed)
{
    if (subscribed)
        m_bus.Subscribers().Subscribe(kind, this);
    else
        m_bus.Subscribers().Unsubscribe(kind, this);
}

void TZVApplicationEvents::SetOnReceiveString(TTextHandler handler)
{
    m_onReceiveString = std::move(handler);
    // An empty handler unsubscribes, and Route then drops string messages for this endpoint.
    Subscribe(kSubscribeString, bool(m_onReceiveString));
}

void TZVApplicationEvents::SetOnNewWithData(TTextHandler handler)
{
    m_onNewWithData = std::move(handler);
    // Without this subscription the message is not lost: Route turns it into a plain row-added
    // message.
    Subscribe(kSubscribeNew, bool(m_onNewWithData));
}

void TZVApplicationEvents::SetOnReceiveObject(TObjectHandler handler)
{
    m_onReceiveObject = std::move(handler);
    Subscribe(kSubscribeObject, bool(m_onReceiveObject));
}

void TZVApplicationEvents::ClearQueue()
{
    // The queue is emptied before the payloads are released, so code that a release sets off finds
    // no half-released entries. Each queued payload message gives back the reader Enqueue took.
    const std::vector<Queued> dropped = std::exchange(m_queue, {});
    for (const Queued& queued : dropped)
        if (IsPayloadMessage(queued.message.Msg))
            m_bus.Messages().ReleaseMessage(int(queued.message.LParam));
}

void TZVApplicationEvents::FlushMessages()
{
    const std::shared_ptr<bool> alive = m_alive;
    // The search starts anew after each delivery, because a handler may change the queue, the
    // party state or the focus. The message is copied and erased first, so a nested flush cannot
    // deliver it twice. Messages that cannot be delivered yet stay queued without blocking others.
    for (auto next = NextDeliverable(); next != m_queue.end(); next = NextDeliverable()) {
        const TBusMessage message = next->message;
        m_queue.erase(next);
        Deliver(message);
        if (!*alive)
            return;
    }
}

std::vector<TZVApplicationEvents::Queued>::iterator TZVApplicationEvents::NextDeliverable()
{
    const auto deliverable = [this](const Queued& queued) { return CanDeliver(queued.needsActiveParty); };
    if (m_flags & kBusFlushInArrivalOrder)
        return std::find_if(m_queue.begin(), m_queue.end(), deliverable);
    const auto newest = std::find_if(m_queue.rbegin(), m_queue.rend(), deliverable);
    // base() of a reverse iterator points one past its element. A match at index 1 of three has
    // base() at index 2, and prev steps back to 1.
    return newest == m_queue.rend() ? m_queue.end() : std::prev(newest.base());
}

// Both conditions must hold. The party test drops out if the message does not need it or
// kBusDeliverWhilePartyInactive is set; kBusNoQueueWithoutFocus drops the focus test, so a message
// is then delivered even without focus.
bool TZVApplicationEvents::CanDeliver(bool needsActiveParty) const
{
    const bool partyOpen = !needsActiveParty || (m_flags & kBusDeliverWhilePartyInactive) || m_owner.QueryPartyActive();
    return partyOpen && ((m_flags & kBusNoQueueWithoutFocus) || m_owner.QueryCanFocus());
}

bool TZVApplicationEvents::IsOwnEcho(const TZVApplicationEvents* poster) const
{
    return poster == this && !(m_flags & kBusReceiveOwnPosts);
}

bool TZVApplicationEvents::HookHandles(const TBusMessage& message) const
{
    if (!m_onMessage)
        return false;
    bool handled = false;
    // The hook is copied, so it may replace m_onMessage or destroy the endpoint while it runs.
    const TMessageHook hook = m_onMessage;
    hook(message, handled);
    return handled;
}

// A disabled endpoint does nothing here, not even flush its queue. The hook runs before the echo
// test and the routing, so it also sees the endpoint's own posts and messages that Route would
// drop.
void TZVApplicationEvents::Receive(const TBusMessage& message, const TZVApplicationEvents* poster)
{
    if (!m_enabled)
        return;
    const std::shared_ptr<bool> alive = m_alive;
    FlushMessages();
    if (!*alive)
        return;
    const bool handled = HookHandles(message);
    if (!*alive || handled || IsOwnEcho(poster))
        return;
    const std::optional<Routed> routed = Route(message);
    if (!routed)
        return;
    if (CanDeliver(routed->needsActiveParty)) {
        if (IsPayloadMessage(routed->message.Msg))
            m_bus.Messages().AddReader(int(routed->message.LParam));
        Deliver(routed->message);
    } else if (routed->queueable) {
        Enqueue(*routed);
    }
}

// The direct path for objects that are not queued: it passes by the hook, the queue and the party
// and focus tests, and takes no reader.
void TZVApplicationEvents::ReceiveObject(TModuleID senderModuleID, QObject* object, const TZVApplicationEvents* poster)
{
    if (!m_enabled || !m_onReceiveObject || IsOwnEcho(poster))
        return;
    const TObjectHandler handler = m_onReceiveObject;
    handler(senderModuleID, object);
}

// The endpoint's own module id passes whatever the flags say. For others the accept flag comes
// first and the ignore flags narrow it: 0x0010 with 0x0080 accepts added rows from non-journal
// modules only. Both ignore flags together shut out every foreign module.
bool TZVApplicationEvents::AcceptsRowMessage(uint msg, TModuleID senderModuleID) const
{
    if (senderModuleID == ModuleId())
        return true;
    if (!(m_flags & OtherModuleAcceptFlag(msg)))
        return false;
    const bool journalSender = IsJournalModule(senderModuleID);
    if (journalSender && (m_flags & kBusIgnoreJournalSenders))
        return false;
    return journalSender || !(m_flags & kBusIgnoreNonJournalSenders);
}

std::optional<TZVApplicationEvents::Routed> TZVApplicationEvents::RoutePayload(const TBusMessage& message,
                                                                               const QString& kind) const
{
    if (!m_bus.Subscribers().IsSubscribed(kind, this) || !m_bus.Messages().Contains(int(message.LParam)))
        return std::nullopt;
    return Routed{message};
}

std::optional<TZVApplicationEvents::Routed> TZVApplicationEvents::Route(const TBusMessage& message) const
{
    const TModuleID sender = SenderOf(message);
    switch (message.Msg) {
    // Never delivered or queued; only the hook can see it.
    case WM_SETTINGS_LOADED:
        return std::nullopt;
    case WM_DATAROW_CHANGED:
    case WM_DATAROW_SIGNED:
    case WM_DATAROW_ADDED:
    case WM_DATAROW_DELETED:
        if (!AcceptsRowMessage(message.Msg, sender))
            return std::nullopt;
        return Routed{message};
    case WM_NEW_WITH_DATA:
        if (m_bus.Subscribers().IsSubscribed(kSubscribeNew, this))
            return RoutePayload(message, kSubscribeNew);
        if (!AcceptsRowMessage(WM_DATAROW_ADDED, sender))
            return std::nullopt;
        // The payload id in LParam would be mistaken for a data row id, so it is replaced by 0. As
        // the new message is no payload message, no reader is taken for it.
        return Routed{TBusMessage{WM_DATAROW_ADDED, message.WParam, 0, message.Time}};
    case WM_BUS_STRING:
        return RoutePayload(message, kSubscribeString);
    case WM_BUS_OBJECT:
        return RoutePayload(message, kSubscribeObject);
    case WM_MODULE_NOTIFY:
        // The party must be active on arrival, or the notice is dropped. Once queued for lack of
        // focus, it no longer waits for the party.
        if (sender != ModuleId() || !m_owner.QueryPartyActive())
            return std::nullopt;
        return Routed{message, false};
    case WM_MODULE_NOTIFY_ALL:
        if (sender != ModuleId())
            return std::nullopt;
        return Routed{message, false};
    case WM_COPY_TO_FRAME:
    case WM_PASTE_TO_FRAME:
    case WM_CUT_TO_FRAME:
        // These act on the control focused at that moment. If they cannot be delivered now they
        // are dropped, so the raw control pointer does not sit in the queue.
        return Routed{message, true, false};
    default:
        return Routed{message};
    }
}

void TZVApplicationEvents::Enqueue(const Routed& routed)
{
    const bool identicalQueued = std::any_of(m_queue.cbegin(), m_queue.cend(),
                                             [&](const Queued& queued) { return queued.message.SameContent(routed.message); });
    // A dropped duplicate takes no reader, so the reader count matches the queue entries.
    if (identicalQueued && !(m_flags & kBusQueueIdentical))
        return;
    m_queue.push_back({routed.message, routed.needsActiveParty});
    if (IsPayloadMessage(routed.message.Msg))
        m_bus.Messages().AddReader(int(routed.message.LParam));
}

void TZVApplicationEvents::Deliver(const TBusMessage& message)
{
    const bool payload = IsPayloadMessage(message.Msg);
    // The payload may be gone by now; the owner then hears nothing of the message, not even
    // through DoBusMessage.
    if (payload && !m_bus.Messages().Contains(int(message.LParam)))
        return;
    const std::shared_ptr<bool> alive = m_alive;
    m_lastMessage = message;
    if (payload)
        DeliverPayload(message);
    else
        CallOwnerHandler(message);
    if (!*alive)
        return;
    // Every delivered message ends here, after its specific handler. For a payload message this
    // endpoint's reader is already used up, so the id in LParam may no longer lead to anything.
    m_owner.DoBusMessage(message.Msg, SenderOf(message), message.LParam);
    // Drops whatever still waits, which also ends a running flush. With A, B and C queued and
    // newest first, C is delivered while A and B are discarded.
    if (*alive && (m_flags & kBusClearQueueAfterDelivery))
        ClearQueue();
}

void TZVApplicationEvents::DeliverPayload(const TBusMessage& message)
{
    TZVMsgList& payloads = m_bus.Messages();
    const int id = int(message.LParam);
    const TModuleID sender = SenderOf(message);
    if (message.Msg == WM_BUS_OBJECT) {
        if (const TObjectHandler handler = m_onReceiveObject)
            handler(sender, payloads.Object(id));
        // Uses only locals and the bus's list, so the reader is given back even if the handler
        // destroyed this endpoint. The object may be freed here, so handlers must not keep it.
        payloads.ReleaseMessage(id);
        return;
    }
    // Taken before the handler test, so the text is consumed even when no handler is set.
    const QString text = payloads.TakeString(id);
    if (const TTextHandler handler = message.Msg == WM_BUS_STRING ? m_onReceiveString : m_onNewWithData)
        handler(sender, text);
}

void TZVApplicationEvents::CallOwnerHandler(const TBusMessage& message)
{
    const TModuleID sender = SenderOf(message);
    // Meant for row ids and codes. Messages with a pointer go through PartyOf or FocusedControlOf,
    // which read the full width that an int would cut off.
    const int value = int(message.LParam);
    switch (message.Msg) {
    case WM_WORKFOR_CHANGED:
        return m_owner.DoWorkForChanged(PartyOf(message));
    case WM_DATAROW_CHANGED:
        return m_owner.DoDataRowChanged(sender, value);
    case WM_MODULE_NOTIFY:
        return m_owner.DoModuleNotify(value);
    case WM_MODULE_NOTIFY_ALL:
        return m_owner.DoModuleNotifyAll(value);
    case WM_DATAROW_SIGNED:
        return m_owner.DoDataRowSigned(sender, value);
    case WM_DATAROW_ADDED:
        return m_owner.DoDataRowAdded(sender, value);
    case WM_DATAROW_DELETED:
        return m_owner.DoDataRowDeleted(sender, value);
    case WM_PARTY_ACTIVATED:
        return m_owner.DoPartyActivated(PartyOf(message));
    case WM_LINK_CLIPBOARD_CHANGED:
        return m_owner.DoLinkClipboardChanged();
    case WM_STYLE_CHANGED:
        return m_owner.DoStyleChanged(sender);
    case WM_FRAMESET_SHOWN:
        return m_owner.DoFramesetShown();
    case WM_PARTY_CLOSED:
        return m_owner.DoPartyClosed();
    case WM_DATA_DATE_CHANGED:
        return m_owner.DoDataDateChanged(PartyOf(message));
    case WM_NOTIFY_CODE:
        return m_owner.OnNotifyCode(sender, value);
    case WM_COPY_TO_FRAME:
        return m_owner.DoCopyToFrame(FocusedControlOf(message));
    case WM_PASTE_TO_FRAME:
        return m_owner.DoPasteToFrame(FocusedControlOf(message));
    case WM_CUT_TO_FRAME:
        return m_owner.DoCutToFrame(FocusedControlOf(message));
    case WM_PARTY_FILTER_CHANGED:
        return m_owner.DoPartyFilterChanged();
    case WM_INTSRV_PARTY_CHANGED:
        return m_owner.OnIntSrvPartyChanged(value);
    // Messages without a handler of their own still reach the owner through DoBusMessage.
    default:
        return;
    }
}

} // namespace qor
