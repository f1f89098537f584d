/*
 * Keeps pairs of payload kind and endpoint in one flat list, searched linearly, with endpoints
 * compared by address and never dereferenced.
 */
#include "ZVSubscriberList.h"

#include <algorithm>

namespace qor {

void TZVSubscriberList::Subscribe(const QString& kind, const TZVApplicationEvents* endpoint)
{
    // Keeps each pair single in the list.
    if (!IsSubscribed(kind, endpoint))
        m_subscriptions.append({kind, endpoint});
}

void TZVSubscriberList::Unsubscribe(const QString& kind, const TZVApplicationEvents* endpoint)
{
    m_subscriptions.removeIf([&](const Subscription& s) { return s.kind == kind && s.endpoint == endpoint; });
}

// The dispatcher's Detach calls this, so an endpoint created later at the same address does not
// inherit the subscriptions.
void TZVSubscriberList::UnsubscribeAll(const TZVApplicationEvents* endpoint)
{
    m_subscriptions.removeIf([&](const Subscription& s) { return s.endpoint == endpoint; });
}

bool TZVSubscriberList::IsSubscribed(const QString& kind, const TZVApplicationEvents* endpoint) const
{
    return std::any_of(m_subscriptions.cbegin(), m_subscriptions.cend(),
                       [&](const Subscription& s) { return s.kind == kind && s.endpoint == endpoint; });
}

} // namespace qor
