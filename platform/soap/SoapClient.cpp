/*
 * Sends SOAP calls as HTTP POSTs through one client object that the constructor sets up and every
 * Call reuses. The constructor checks the address before anything is built from it. Call writes
 * the envelope, gathers the reply under a size limit, turns transport failures into
 * SoapTransportError and leaves the rest to ReadSoapResponse, which returns the value or throws
 * the fault.
 */
#include "SoapClient.h"

#include <QFile>
#include <QUrl>
#include <httplib.h>

namespace qor {

namespace {

const char* const kSoapContentType = "text/xml; charset=utf-8";

std::unique_ptr<httplib::ClientImpl> MakeClient(const QUrl& url)
{
    const std::string host = url.host().toStdString();
    // The numbers given to port() are defaults: an address without a port gets 443 for https and
    // 80 for http.
    if (url.scheme() == QLatin1String("https"))
        return std::make_unique<httplib::SSLClient>(host, url.port(443));
    return std::make_unique<httplib::ClientImpl>(host, url.port(80));
}

QUrl CheckedEndpoint(const QString& endpointUrl)
{
    const QUrl url(endpointUrl, QUrl::StrictMode);
    const bool httpScheme = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !httpScheme || url.host().isEmpty() || !url.userInfo().isEmpty())
        throw SoapTransportError(QStringLiteral("\"%1\" is no address of a SOAP service.").arg(endpointUrl));
    return url;
}

bool IsXmlReply(const httplib::Response& response)
{
    return response.get_header_value("Content-Type").find("xml") != std::string::npos;
}

} // namespace

SoapClient::SoapClient(const QString& endpointUrl, QString namespaceUri, SoapClientOptions options)
    : m_endpointUrl(endpointUrl), m_namespaceUri(std::move(namespaceUri)), m_options(std::move(options))
{
    const QUrl url = CheckedEndpoint(endpointUrl);
    const QString path = url.path(QUrl::FullyEncoded);
    m_path = (path.isEmpty() ? QStringLiteral("/") : path).toStdString();
    if (url.hasQuery())
        m_path += "?" + url.query(QUrl::FullyEncoded).toStdString();
    m_client = MakeClient(url);
    if (!m_client->is_valid())
        throw SoapTransportError(QStringLiteral("No secure connection to %1 can be set up.").arg(endpointUrl));
    m_client->set_keep_alive(true);
    m_client->set_tcp_nodelay(true);
    m_client->set_connection_timeout(m_options.connectTimeout);
    m_client->set_read_timeout(m_options.readTimeout);
    m_client->set_write_timeout(m_options.readTimeout);
    if (url.scheme() == QLatin1String("https")) {
        m_client->enable_server_certificate_verification(true);
        if (!m_options.caFile.isEmpty())
            m_client->set_ca_cert_path(QFile::encodeName(m_options.caFile).toStdString());
    }
}

SoapClient::~SoapClient() = default;

SoapValue SoapClient::Call(const QString& operation, QList<SoapValue> parameters)
{
    const QByteArray body = WriteSoapRequest({m_namespaceUri, operation, std::move(parameters)});
    httplib::Request request;
    request.method = "POST";
    request.path = m_path;
    request.set_header("Content-Type", kSoapContentType);
    request.set_header("SOAPAction", "\"\"");
    request.body.assign(body.constData(), size_t(body.size()));
    QByteArray reply;
    bool tooLarge = false;
    // The size is tested before the append, so the buffer never grows beyond maxReplySize; a reply
    // of exactly that size is still taken. Returning false makes httplib break off the transfer.
    request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
        tooLarge = reply.size() + qint64(length) > m_options.maxReplySize;
        if (!tooLarge)
            reply.append(data, qsizetype(length));
        return !tooLarge;
    };

    httplib::Response response;
    httplib::Error error = httplib::Error::Success;
    const bool done = m_client->send(request, response, error);
    // Must come before the test of done: a transfer broken off by the receiver also makes send
    // fail, and would be reported as a service that cannot be reached.
    if (tooLarge)
        throw SoapTransportError(
            QStringLiteral("The reply of the SOAP service %1 exceeds %2 bytes.").arg(m_endpointUrl).arg(m_options.maxReplySize),
            response.status);
    if (!done)
        throw SoapTransportError(QStringLiteral("The SOAP service %1 cannot be reached (%2).")
                                     .arg(m_endpointUrl, QString::fromStdString(httplib::to_string(error))));
    // SOAP faults travel with status 500, so an XML reply with it goes on to the parser. A 500
    // with an HTML error page ends as a transport error.
    const bool faultStatus = response.status == 500 && IsXmlReply(response);
    if (response.status != 200 && !faultStatus)
        throw SoapTransportError(
            QStringLiteral("The SOAP service %1 answered with HTTP status %2.").arg(m_endpointUrl).arg(response.status),
            response.status);
    return ReadSoapResponse(reply);
}

} // namespace qor
