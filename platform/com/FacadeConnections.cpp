#include "FacadeConnections.h"

#include "FacadeErrors.h"

#include <map>
#include <mutex>
#include <optional>

namespace qor {

namespace {

constexpr auto kEmbedded = QLatin1StringView("embedded");

struct Connections {
    std::mutex mutex;
    EmbeddedEndpointFactory factory;
    HttpChannelOptions httpOptions;
    std::map<QString, std::shared_ptr<InProcessFacadeChannel>> embedded; // by path
    std::map<QString, std::shared_ptr<FacadeChannel>> http;              // by canonical name
};

Connections& TheConnections()
{
    static Connections connections;
    return connections;
}

std::optional<QString> EmbeddedPath(const QString& name)
{
    if (name.compare(kEmbedded, Qt::CaseInsensitive) == 0)
        return QString();
    if (name.startsWith(kEmbedded + QLatin1Char(':'), Qt::CaseInsensitive))
        return name.mid(kEmbedded.size() + 1);
    return std::nullopt;
}

QString EmbeddedName(const QString& path)
{
    return path.isEmpty() ? QString(kEmbedded) : kEmbedded + QLatin1Char(':') + path;
}

QString TextOf(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return own->Message();
    return QString::fromLocal8Bit(error.what());
}

std::shared_ptr<FacadeEndpoint> MakeEndpoint(const EmbeddedEndpointFactory& factory, const QString& path)
{
    if (!factory)
        throw EOleException(kServerUnavailable, QStringLiteral("This program has no embedded server."));
    std::shared_ptr<FacadeEndpoint> endpoint;
    try {
        endpoint = factory(path);
    } catch (const std::exception& error) {
        throw EOleException(kServerUnavailable,
                            QStringLiteral("The server %1 could not be started: %2").arg(EmbeddedName(path), TextOf(error)));
    }
    if (!endpoint)
        throw EOleException(kServerUnavailable, QStringLiteral("The server %1 could not be started.").arg(EmbeddedName(path)));
    return endpoint;
}

// The channel every caller of an embedded server's name shares.
const std::shared_ptr<InProcessFacadeChannel>& Embedded(Connections& connections, const QString& path)
{
    if (const auto found = connections.embedded.find(path); found != connections.embedded.end())
        return found->second;
    auto channel = std::make_shared<InProcessFacadeChannel>(MakeEndpoint(connections.factory, path));
    return connections.embedded.emplace(path, std::move(channel)).first->second;
}

std::shared_ptr<FacadeChannel> HttpChannel(Connections& connections, const HttpServerAddress& address)
{
    const QString key = address.ToString();
    if (const auto found = connections.http.find(key); found != connections.http.end())
        return found->second;
    auto channel = std::make_shared<HttpFacadeChannel>(address, connections.httpOptions);
    connections.http.emplace(key, channel);
    return channel;
}

} // namespace

void SetEmbeddedEndpointFactory(EmbeddedEndpointFactory factory)
{
    Connections& connections = TheConnections();
    const std::lock_guard lock(connections.mutex);
    connections.factory = std::move(factory);
    connections.embedded.clear();
}

void SetHttpChannelOptions(HttpChannelOptions options)
{
    Connections& connections = TheConnections();
    const std::lock_guard lock(connections.mutex);
    connections.httpOptions = std::move(options);
    connections.http.clear();
}

std::shared_ptr<FacadeChannel> CreateFacadeChannel(const QString& serverName)
{
    const QString name = serverName.trimmed();
    Connections& connections = TheConnections();
    const std::lock_guard lock(connections.mutex);
    if (const std::optional<QString> path = EmbeddedPath(name))
        return Embedded(connections, *path);
    if (const std::optional<HttpServerAddress> address = ParseHttpServerName(name))
        return HttpChannel(connections, *address);
    throw EOleException(kServerUnavailable,
                        QStringLiteral("Unknown server name \"%1\": expected embedded, embedded:PATH, host:port "
                                       "or https://host:port.")
                            .arg(serverName));
}

std::shared_ptr<FacadeEndpoint> EmbeddedFacadeEndpoint(const QString& serverName)
{
    const std::optional<QString> path = EmbeddedPath(serverName.trimmed());
    if (!path)
        return nullptr;
    Connections& connections = TheConnections();
    const std::lock_guard lock(connections.mutex);
    return Embedded(connections, *path)->Endpoint();
}

} // namespace qor
