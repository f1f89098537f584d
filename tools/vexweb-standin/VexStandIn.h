#pragma once

#include "SoapHttpServer.h"
#include "VexCatalogue.h"

#include <QHash>
#include <mutex>

namespace qor::vex {

// The stand-in of the Danish drug web service: answers the operations this system calls from a
// catalogue. A name or ATC key ending in "%" matches as a prefix, any other key the whole
// value, both without regard to case. An unknown operation gets a server fault.
class VexStandInService {
public:
    explicit VexStandInService(VexCatalogue catalogue);

    SoapValue Answer(const SoapCall& call) const;

private:
    VexCatalogue m_catalogue;
};

// The stand-in served over HTTP at the service's path; counts the calls of each operation.
class VexStandInServer {
public:
    explicit VexStandInServer(VexCatalogue catalogue = VexCatalogue::Demo(), const QString& host = QStringLiteral("127.0.0.1"),
                              int port = 0);

    QString EndpointUrl() const { return m_server.EndpointUrl(); }
    int CallsOf(const QString& operation) const;
    void Wait() { m_server.Wait(); }
    void Stop() { m_server.Stop(); }

private:
    VexStandInService m_service;
    mutable std::mutex m_mutex;
    QHash<QString, int> m_calls;
    SoapHttpServer m_server;
};

} // namespace qor::vex
