#include "ServerFacadeService.h"

#include "Database.h"
#include "ServerEndpoint.h"

#include <QCborStreamReader>
#include <optional>

namespace qor {

namespace {

// Longer names belong to no operation.
constexpr qsizetype kLongestName = 256;

std::optional<QString> ReadShortText(QCborStreamReader& reader)
{
    if (!reader.isString())
        return std::nullopt;
    QString text;
    for (auto chunk = reader.readString(); chunk.status == QCborStreamReader::Ok; chunk = reader.readString()) {
        text += chunk.data;
        if (text.size() > kLongestName)
            return std::nullopt;
    }
    return text;
}

// Co-class and operation from the head of a request message, without decoding the rest;
// nullopt when the head is not that of a request (the endpoint answers such a request itself).
std::optional<std::pair<QString, QString>> PeekCallName(const QByteArray& request)
{
    QCborStreamReader reader(request);
    if (!reader.isArray() || !reader.enterContainer())
        return std::nullopt;
    for (int skipped = 0; skipped < 2; ++skipped) { // the magic text and the version
        if (!reader.hasNext() || !reader.next())
            return std::nullopt;
    }
    std::optional<QString> coClass = ReadShortText(reader);
    std::optional<QString> operation = coClass ? ReadShortText(reader) : std::nullopt;
    if (!operation)
        return std::nullopt;
    return std::pair{std::move(*coClass), std::move(*operation)};
}

int WriteWorkers(const ServerEndpoint& endpoint, const ServerWorkerOptions& options)
{
    if (options.writeWorkers > 0)
        return options.writeWorkers;
    return endpoint.Db().Kind() == DatabaseKind::SQLite ? 1 : options.databaseWorkers;
}

} // namespace

ServerFacadeService::ServerFacadeService(std::shared_ptr<ServerEndpoint> endpoint, const ServerWorkerOptions& options)
    : m_endpoint(std::move(endpoint)),
      m_databaseWorkers(options.databaseWorkers),
      m_writeWorkers(WriteWorkers(*m_endpoint, options)),
      m_loginWorkers(options.loginWorkers)
{
}

void ServerFacadeService::Submit(QByteArray request, ReplyHandler reply)
{
    WorkerPool& pool = PoolFor(request);
    pool.Post([endpoint = m_endpoint, request = std::move(request), reply = std::move(reply)] {
        reply(endpoint->Handle(request));
    });
}

WorkerPool& ServerFacadeService::PoolFor(const QByteArray& request)
{
    const auto name = PeekCallName(request);
    const FacadeOperation* operation = name ? m_endpoint->Operations().Find(name->first, name->second) : nullptr;
    if (!operation)
        return m_databaseWorkers; // refused at once
    if (operation->ticket == TicketCheck::None)
        return m_loginWorkers;
    return operation->access == FacadeAccess::Read ? m_databaseWorkers : m_writeWorkers;
}

} // namespace qor
