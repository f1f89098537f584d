#include "ClientFacadeEndpoint.h"

#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "IntegrationBus.h"
#include "MainForm.h"

#include <QDBusMessage>

namespace qor {

QByteArray TClientFacadeEndpoint::Handle(const QByteArray& request)
{
    if (request.size() > intbus::kMaxFacadeRequestSize)
        return EncodeError(kCallFailed, QStringLiteral("The request is larger than %1 bytes, more than the link to Qor carries.")
                                            .arg(intbus::kMaxFacadeRequestSize));
    if (!m_form.IsQorConnected())
        return EncodeError(kServerUnavailable, QStringLiteral("Qor is not connected, so its embedded server cannot be reached."));
    QDBusMessage call = QDBusMessage::createMethodCall(m_form.ClientName(), QLatin1String(intbus::kMainClientPath),
                                                       QLatin1String(intbus::kMainClientInterface),
                                                       QLatin1String(intbus::kFacadeCallMember));
    call.setArguments({request});
    // The client may call back (its state) while it answers.
    const QDBusMessage reply = CallServingEvents(m_bus, call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return EncodeError(kServerUnavailable,
                           QStringLiteral("Qor's embedded server could not be reached: %1").arg(reply.errorMessage()));
    if (reply.signature() != QLatin1String("ay"))
        return EncodeError(kCallFailed, QStringLiteral("Qor answered the facade request with no reply."));
    return reply.arguments().constFirst().toByteArray();
}

} // namespace qor
