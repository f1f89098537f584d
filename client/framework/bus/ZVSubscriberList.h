#pragma once

#include <QList>
#include <QString>

namespace qor {

class TZVApplicationEvents;

// Payload kinds an endpoint subscribes to.
inline const QString kSubscribeString = QStringLiteral("Str");
inline const QString kSubscribeNew = QStringLiteral("New");
inline const QString kSubscribeObject = QStringLiteral("Obj");

// Which endpoints subscribed to which payload kinds.
class TZVSubscriberList {
public:
    // Nothing when already subscribed.
    void Subscribe(const QString& kind, const TZVApplicationEvents* endpoint);
    void Unsubscribe(const QString& kind, const TZVApplicationEvents* endpoint);
    void UnsubscribeAll(const TZVApplicationEvents* endpoint);

    bool IsSubscribed(const QString& kind, const TZVApplicationEvents* endpoint) const;

private:
    struct Subscription {
        QString kind;
        const TZVApplicationEvents* endpoint;
    };
    QList<Subscription> m_subscriptions;
};

} // namespace qor
