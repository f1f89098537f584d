#include "IntSrvBusLink.h"

#include "DataSet.h"
#include "IntegrationBus.h"

#include <QScopeGuard>

#include <QDBusMessage>
#include <stdexcept>

namespace qor {

QVariant TIntSrvBusLink::Call(const QString& member, const QVariantList& arguments, const char* path, const char* interface)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(intbus::kIntSrvService),
                                                       QLatin1String(path ? path : intbus::kServerPath),
                                                       QLatin1String(interface ? interface : intbus::kServerInterface), member);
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

QStringList TIntSrvBusLink::AllowedPrograms()
{
    return Call(QStringLiteral("AllowedPrograms"), {}).toStringList();
}

FacadeDataSet TIntSrvBusLink::ExecuteQuery(const QUuid& queryId, const QString& queryName, const QString& paramList)
{
    const auto release = qScopeGuard([this] {
        try {
            Call(QStringLiteral("Release"), {}, intbus::kReportPluginPath, intbus::kReportPluginInterface);
        } catch (const std::exception&) {
            // The integration server has gone; so has the object.
        }
    });
    const QByteArray rows = Call(QStringLiteral("ExecuteQuery"),
                                 {queryId.toString(QUuid::WithBraces).toUpper(), queryName, paramList}, intbus::kReportPluginPath,
                                 intbus::kReportPluginInterface)
                                .toByteArray();
    return rows.isEmpty() ? nullptr : DataSet::FromCbor(rows);
}

} // namespace qor
