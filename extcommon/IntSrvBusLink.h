#pragma once

#include "IntSrvLink.h"

#include <QDBusConnection>

namespace qor {

// The integration server's QorServer object on the session bus.
class TIntSrvBusLink final : public IIntSrvLink {
public:
    explicit TIntSrvBusLink(QDBusConnection bus) : m_bus(std::move(bus)) {}

    QString Parse(const QString& templateText) override;
    int Execute(const QString& command) override;
    bool QorConnected() override;

private:
    QVariant Call(const QString& member, const QVariantList& arguments);

    QDBusConnection m_bus;
};

} // namespace qor
