#pragma once

#include "SoapEnvelope.h"

#include <QString>
#include <chrono>
#include <memory>

namespace httplib {
class ClientImpl;
}

namespace qor {

struct SoapClientOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds readTimeout{60'000};
    qint64 maxReplySize = qint64(32) * 1024 * 1024;
    QString caFile; // PEM CA certificates for https; empty: the system store
};

// RPC calls in SOAP encoding to one endpoint, each one POST of an envelope over HTTP(S). The
// connection is kept alive between calls; one call at a time.
//
// Failures: SoapTransportError (an address that is no http or https URL, no connection, a
// timeout, an HTTP status other than 200 without a fault, a reply over maxReplySize),
// SoapFault (the service's fault, also with status 500), SoapProtocolError (a reply that is
// no SOAP response).
class SoapClient {
public:
    SoapClient(const QString& endpointUrl, QString namespaceUri, SoapClientOptions options = {});
    ~SoapClient();
    SoapClient(const SoapClient&) = delete;
    SoapClient& operator=(const SoapClient&) = delete;

    const QString& EndpointUrl() const { return m_endpointUrl; }

    // The result value of the operation; a nil value when the service returned none.
    SoapValue Call(const QString& operation, QList<SoapValue> parameters);

private:
    QString m_endpointUrl;
    QString m_namespaceUri;
    std::string m_path;
    SoapClientOptions m_options;
    std::unique_ptr<httplib::ClientImpl> m_client;
};

} // namespace qor
