/*
 * Turns the export's two callbacks into D-Bus method calls to the integration server. Both go
 * through Call, which checks that the service is there, sends the message and waits for its reply.
 * A missing service, a refused call and a command the client did not run all surface as
 * std::runtime_error, so the export code needs no knowledge of D-Bus.
 */
#include "IntSrvBusCalls.h"

#include "IntegrationBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <stdexcept>

namespace qor {

namespace {

constexpr int kCallTimeoutMSecs = 60 * 1000;

QDBusMessage Call(const QDBusConnection& bus, const char* path, const char* interfaceName, const QString& member,
                  const QVariantList& arguments)
{
    // The connection is tested first, so its interface object is used only when there is a bus to
    // ask.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(QLatin1String(intbus::kIntSrvService)))
        throw std::runtime_error("The integration server is not running: the file was not made.");
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(intbus::kIntSrvService), QLatin1String(path),
                                                       QLatin1String(interfaceName), member);
    call.setArguments(arguments);
    const QDBusMessage reply = CallServingEvents(bus, call, kCallTimeoutMSecs);
    // Anything but a proper reply ends here, so the callers read arguments from real replies only.
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw std::runtime_error(
            QStringLiteral("The integration server refused %1: %2").arg(member, reply.errorMessage()).toStdString());
    return reply;
}

} // namespace

PluginQuery IntSrvPluginQuery(const QDBusConnection& bus, const QString& pluginGuid)
{
    // Bus and GUID are captured by value, because the function is kept and called after this one
    // has returned. A reply without arguments gives an empty array, which the export reads as no
    // rows.
    return [bus, pluginGuid](const QString& queryName, const QString& parameters) {
        return Call(bus, intbus::kReportPluginPath, intbus::kReportPluginInterface, QStringLiteral("ExecuteQuery"),
                    {pluginGuid, queryName, parameters})
            .arguments()
            .value(0)
            .toByteArray();
    };
}

ClientCommand IntSrvClientCommand(const QDBusConnection& bus)
{
    return [bus](const QString& command) {
        const int result = Call(bus, intbus::kServerPath, intbus::kServerInterface, QStringLiteral("Execute"), {command})
                               .arguments()
                               .value(0)
                               .toInt();
        // 0: the client ran it; -1 when no client is connected, 1 when it refused the command.
        if (result != 0)
            throw std::runtime_error("Qor did not take the file: the file was not logged.");
    };
}

} // namespace qor
