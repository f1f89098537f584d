#pragma once

#include "SilCatalogue.h"
#include "SoapHttpServer.h"

#include <QHash>
#include <mutex>

namespace qor::sil {

struct SilStandInOptions {
    // The answer of getApiVersion; nullopt answers no record.
    std::optional<ApiVersion> apiVersion = ApiVersion{1, 2, 5};
};

// The stand-in of the drug-database service: answers the operations this system calls from a
// catalogue. An unknown operation gets a server fault; an interaction query of one severity
// letter that finds nothing answers with the service's fault record, as the real one may.
class SilStandInService {
public:
    explicit SilStandInService(SilCatalogue catalogue, SilStandInOptions options = {});

    SoapValue Answer(const SoapCall& call) const;

private:
    SilCatalogue m_catalogue;
    SilStandInOptions m_options;
};

// The stand-in served over HTTP at the service's path; counts the calls of each operation.
class SilStandInServer {
public:
    explicit SilStandInServer(SilCatalogue catalogue = SilCatalogue::Demo(), SilStandInOptions options = {},
                              const QString& host = QStringLiteral("127.0.0.1"), int port = 0);

    QString EndpointUrl() const { return m_server.EndpointUrl(); }
    int CallsOf(const QString& operation) const;
    void Wait() { m_server.Wait(); }
    void Stop() { m_server.Stop(); }

private:
    SilStandInService m_service;
    mutable std::mutex m_mutex;
    QHash<QString, int> m_calls;
    SoapHttpServer m_server;
};

} // namespace qor::sil
