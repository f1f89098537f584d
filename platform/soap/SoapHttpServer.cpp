/*
 * Serves SOAP calls at one path with an httplib server that listens on a thread of its own. The
 * constructor binds the port, starts the thread and returns once the loop runs. Each POST goes to
 * Answer, which parses the call, runs the handler and turns failures into fault envelopes. Stop
 * ends the loop, and the destructor stops before it joins.
 */
#include "SoapHttpServer.h"

#include <httplib.h>

namespace qor {

namespace {

const char* const kSoapContentType = "text/xml; charset=utf-8";
constexpr size_t kMaxRequestSize = size_t(4) * 1024 * 1024;

} // namespace

SoapHttpServer::SoapHttpServer(QString path, SoapHandler handler, const QString& host, int port)
    : m_path(std::move(path)), m_host(host), m_handler(std::move(handler)), m_server(std::make_unique<httplib::Server>())
{
    m_server->set_payload_max_length(kMaxRequestSize);
    m_server->set_tcp_nodelay(true);
    const std::string servedPath = m_path.toStdString();
    m_server->Post(servedPath, [this](const httplib::Request& request, httplib::Response& response) {
        int status = 200;
        const std::string reply = Answer(request.body, status);
        response.status = status;
        response.set_content(reply, kSoapContentType);
    });
    m_server->Get(servedPath, [](const httplib::Request&, httplib::Response& response) { response.status = 405; });
    const std::string hostName = host.toStdString();
    // Both ways of binding yield -1 on failure, so one test covers them; with port 0 the result is
    // the port the system chose.
    m_port = port == 0 ? m_server->bind_to_any_port(hostName) : (m_server->bind_to_port(hostName, port) ? port : -1);
    if (m_port <= 0)
        throw SoapTransportError(QStringLiteral("The SOAP service cannot listen at %1:%2.").arg(host).arg(port));
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        // Ends the constructor's waiting loop when listening fails at once and is_running never
        // becomes true.
        m_listenEnded = true;
    });
    // A stop before the loop runs would be lost and leave the thread listening for ever.
    while (!m_server->is_running() && !m_listenEnded)
        std::this_thread::yield();
}

SoapHttpServer::~SoapHttpServer()
{
    Stop();
    // Wait may have joined the thread already, and a second join would throw.
    if (m_thread.joinable())
        m_thread.join();
}

QString SoapHttpServer::EndpointUrl() const
{
    return QStringLiteral("http://%1:%2%3").arg(m_host).arg(m_port).arg(m_path);
}

void SoapHttpServer::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void SoapHttpServer::Stop()
{
    m_server->stop();
}

std::string SoapHttpServer::Answer(const std::string& body, int& status)
{
    // Counted before parsing, so a request that is no SOAP call counts as well.
    ++m_calls;
    SoapCall call;
    try {
        call = ReadSoapRequest(QByteArray::fromStdString(body));
    } catch (const SoapError& error) {
        status = 500;
        return WriteSoapFault(SoapFault(QStringLiteral("soapenv:Client"), error.Message())).toStdString();
    }
    try {
        return WriteSoapResponse(call.namespaceUri, call.operation, m_handler(call)).toStdString();
    } catch (const SoapFault& fault) {
        // The handler's own fault goes out with its code, string and detail; other standard
        // exceptions pass on only their text.
        status = 500;
        return WriteSoapFault(fault).toStdString();
    } catch (const std::exception& error) {
        status = 500;
        return WriteSoapFault(SoapFault(QStringLiteral("soapenv:Server"), QString::fromUtf8(error.what()))).toStdString();
    }
}

} // namespace qor
