/*
 * Serves a slow chunked answer: the provider sleeps before each byte, so the whole body takes
 * about the pace times the number of bytes. The second service also uses the database during the
 * post.
 */
#include "TricklingService.h"

#include "SqlQuery.h"
#include "Transaction.h"

#include <thread>

namespace qor::test {

TricklingService::TricklingService(const std::string& path, std::chrono::milliseconds pace, int bytes,
                                   std::function<void()> whilePosting)
{
    m_server.Http().Post(path, [pace, bytes, whilePosting](const httplib::Request&, httplib::Response& response) {
        if (whilePosting)
            whilePosting();
        response.set_chunked_content_provider("text/plain", [pace, bytes](size_t offset, httplib::DataSink& sink) {
            // The offset is the number of bytes already sent: with 3 bytes, offsets 0 to 2 write
            // one each and 3 ends the body.
            if (offset >= size_t(bytes)) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(pace);
            return sink.write("x", 1);
        });
    });
    m_server.Start();
}

namespace {

QString SaveAddress(Database& database)
{
    try {
        Transaction saving(database);
        SqlQuery(database, QStringLiteral("INSERT INTO addresses (name) VALUES ('Saved meanwhile')")).Exec();
        saving.Commit();
        return {};
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace

std::unique_ptr<TricklingService> SlowServiceSavingMeanwhile(Database& database, const std::string& path, WhilePosting& seen)
{
    using namespace std::chrono_literals;
    // Both references are used on the service's thread when a post arrives, so the database and
    // seen must outlive the service.
    return std::make_unique<TricklingService>(path, 50ms, 40, [&database, &seen] {
        seen.saveFailure = SaveAddress(database);
        seen.outboxRows = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM out_messages")).ExecScalar().toInt();
    });
}

} // namespace qor::test
