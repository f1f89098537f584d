#include "IntSrvBusLink.h"

#include "IntegrationBus.h"

#include <QDBusMessage>
#include <stdexcept>

namespace qor {

QVariant TIntSrvBusLink::Call(const QString& member, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(intbus::kIntSrvService), QLatin1String(intbus::kServerPath),
                                                       QLatin1String(intbus::kServerInterface), member);
    call.setArguments(arguments);
    const QDBusMessage reply = CallServingEvents(m_bus, call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw std::runtime_error(
            QStringLiteral("The integration server failed %1: %2").arg(member, reply.errorMessage()).toStdString());
    return reply.arguments().value(0);
}

QString TIntSrvBusLink::Parse(const QString& templateText)
{
    return Call(QStringLiteral("Parse"), {templateText}).toString();
}

int TIntSrvBusLink::Execute(const QString& command)
{
    return Call(QStringLiteral("Execute"), {command}).toInt();
}

bool TIntSrvBusLink::QorConnected()
{
    return Call(QStringLiteral("QorConnected"), {}).toBool();
}

} // namespace qor
