#pragma once

#include "LoopbackHttpServer.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace qor {
class Database;
}

namespace qor::test {

// A slow outside service on loopback: a POST to `path` first runs whilePosting on the service's
// thread (the poster waits meanwhile), then is answered 200 with a body of `bytes` bytes, one
// every `pace`, so that only a deadline for the whole call cuts it short.
class TricklingService {
public:
    TricklingService(const std::string& path, std::chrono::milliseconds pace, int bytes, std::function<void()> whilePosting = {});

    QString Url(const QString& path = QString()) const { return m_server.Url(path); }

private:
    LoopbackHttpServer m_server;
};

// What another user met while a post to a slow service was in flight.
struct WhilePosting {
    QString saveFailure = QStringLiteral("not posted"); // empty when their save was stored
    int outboxRows = -1;                                // the committed rows of out_messages
};

// A TricklingService at `path` (a byte every 50 ms, two seconds in all) that, while a post is in
// flight, stores an address named "Saved meanwhile" in a write transaction of its own and counts
// the outbox, into `seen`.
std::unique_ptr<TricklingService> SlowServiceSavingMeanwhile(Database& database, const std::string& path, WhilePosting& seen);

} // namespace qor::test
