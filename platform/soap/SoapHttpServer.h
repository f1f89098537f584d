#pragma once

#include "SoapEnvelope.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace qor {

// Answers one call: the result value, or a SoapFault the service means to send.
using SoapHandler = std::function<SoapValue(const SoapCall& call)>;

// A SOAP service over plain HTTP for stand-ins of outside services on loopback: POST at one
// path, each request answered by the handler on the server's threads (the handler is called
// from several threads). A request that is no SOAP call gets a client fault, any exception of
// the handler but SoapFault a server fault; other paths get 404, GET 405.
class SoapHttpServer {
public:
    // Listens at once; port 0 takes a free port. SoapTransportError when it cannot bind.
    SoapHttpServer(QString path, SoapHandler handler, const QString& host = QStringLiteral("127.0.0.1"), int port = 0);
    ~SoapHttpServer();
    SoapHttpServer(const SoapHttpServer&) = delete;
    SoapHttpServer& operator=(const SoapHttpServer&) = delete;

    int Port() const { return m_port; }
    // "http://host:port/path".
    QString EndpointUrl() const;
    // Calls answered so far, faults included.
    int CallCount() const { return m_calls.load(); }

    // Blocks until Stop is called from another thread (for a program that only serves).
    void Wait();
    void Stop();

private:
    std::string Answer(const std::string& body, int& status);

    QString m_path;
    QString m_host;
    SoapHandler m_handler;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::atomic<int> m_calls{0};
    std::atomic<bool> m_listenEnded{false};
    std::thread m_thread;
};

} // namespace qor
