/*
 * Sends a shutdown call over D-Bus without waiting, after checking that the integration server's
 * name is registered.
 */
#include "MSGTest_IntServer.h"

#include "IntegrationBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace qor {

bool ShutDownIntegrationServer(QDBusConnection bus)
{
    const QString service = QLatin1String(intbus::kIntSrvService);
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(service).value())
        return false;
    // NoBlock returns at once with no reply, so true means asked, not stopped.
    bus.call(QDBusMessage::createMethodCall(service, QLatin1String(intbus::kMainServerPath),
                                            QLatin1String(intbus::kMainServerInterface), QStringLiteral("ShutDown")),
             QDBus::NoBlock);
    return true;
}

} // namespace qor
