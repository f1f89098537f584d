#pragma once

#include "FacadeChannel.h"

#include <QByteArray>
#include <QDBusConnection>

namespace qor {

class TMainForm;

// The embedded server of the subscribed client, reached through the client: each request goes to
// the client's callback object (FacadeCall), which answers from the embedded server its session
// runs on, so that server checks the request's ticket and rights. Without a subscribed client,
// or when the client does not answer, the reply is a kServerUnavailable error; a request over
// intbus::kMaxFacadeRequestSize bytes is not sent and fails with kCallFailed.
class TClientFacadeEndpoint final : public FacadeEndpoint {
public:
    TClientFacadeEndpoint(QDBusConnection bus, const TMainForm& form) : m_bus(std::move(bus)), m_form(form) {}

    QByteArray Handle(const QByteArray& request) override;

private:
    QDBusConnection m_bus;
    const TMainForm& m_form;
};

} // namespace qor
