#pragma once

#include "IntSrvLink.h"

#include <QDBusConnection>

namespace qor {

// The integration server's QorServer and QorReportPlugin objects on the session bus.
class TIntSrvBusLink final : public IIntSrvLink {
public:
    explicit TIntSrvBusLink(QDBusConnection bus) : m_bus(std::move(bus)) {}

    QString Parse(const QString& templateText) override;
    int Execute(const QString& command) override;
    bool QorConnected() override;
    QStringList AllowedPrograms() override;
    // A report plug-in object is made for the query and released after it.
    FacadeDataSet ExecuteQuery(const QUuid& queryId, const QString& queryName, const QString& paramList) override;

private:
    QVariant Call(const QString& member, const QVariantList& arguments, const char* path = nullptr,
                  const char* interface = nullptr);

    QDBusConnection m_bus;
};

} // namespace qor
