#pragma once

#include <QtGlobal>

namespace qor {

// The flag word of a bus endpoint (TZVApplicationEvents::SetFlags). Without flags an endpoint
// hears the row messages of its own module id only, waits for its party to become active and
// for its owner to take focus, collapses identical queued messages, flushes newest first and
// never hears its own posts.
using TBusFlags = quint32;

inline constexpr TBusFlags kBusClearQueueAfterDelivery = 0x0002;
inline constexpr TBusFlags kBusAcceptOtherSigned = 0x0004;  // 1041 of other module ids
inline constexpr TBusFlags kBusAcceptOtherChanged = 0x0008; // 1038 of other module ids
inline constexpr TBusFlags kBusAcceptOtherAdded = 0x0010;   // 1042 and 1058 of other module ids
inline constexpr TBusFlags kBusAcceptOtherDeleted = 0x0020; // 1043 of other module ids
inline constexpr TBusFlags kBusDeliverWhilePartyInactive = 0x0040;
inline constexpr TBusFlags kBusIgnoreJournalSenders = 0x0080;    // of other module ids below 100
inline constexpr TBusFlags kBusIgnoreNonJournalSenders = 0x0100; // of other module ids from 100
inline constexpr TBusFlags kBusNoQueueWithoutFocus = 0x0200;
inline constexpr TBusFlags kBusQueueIdentical = 0x0400;
inline constexpr TBusFlags kBusFlushInArrivalOrder = 0x0800;
inline constexpr TBusFlags kBusReceiveOwnPosts = 0x1000;

} // namespace qor
