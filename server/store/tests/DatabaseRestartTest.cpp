#include "Database.h"
#include "PostgresTests.h"
#include "PrivatePostgres.h"
#include "SqlQuery.h"
#include "StoreError.h"
#include "Transaction.h"

#include <gtest/gtest.h>
#include <atomic>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace qor {
namespace {

using test::PrivatePostgres;

// What one worker saw.
struct WorkerTally {
    int written = 0;             // visits committed
    int failedDuringRestart = 0; // calls begun before the restart was over
    int callsAfterRestart = 0;
    QStringList failuresAfterRestart;
};

// A call as the server makes them: the session read on its own, then a writing and a reading
// transaction.
void Visit(Database& database, int worker)
{
    SqlQuery(database, QStringLiteral("SELECT 1")).ExecScalar();
    Transaction write(database);
    SqlQuery(database, QStringLiteral("INSERT INTO visits (worker) VALUES (?)")).Bind(0, worker).Exec();
    write.Commit();
    Transaction read(database, TransactionMode::Read);
    SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM visits WHERE worker = ?")).Bind(0, worker).ExecScalar();
    read.Commit();
}

class DatabaseRestartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString binaries = PrivatePostgres::FindBinaries();
        if (binaries.isEmpty())
            QOR_SKIP_WITHOUT_POSTGRES("PostgreSQL server binaries (initdb, pg_ctl) not found: the restart is not tested");
        m_server = std::make_unique<PrivatePostgres>(binaries);
    }

    std::unique_ptr<PrivatePostgres> m_server;
};

// Busy workers call throughout the restart; idle ones keep the connection of their one call
// before it, as the server's pooled workers do.
TEST_F(DatabaseRestartTest, EveryWorkersNextCallAfterARestartSucceedsAndNothingCommittedIsLost)
{
    Database database(m_server->Url());
    {
        Transaction schema(database);
        SqlQuery(database, QStringLiteral("CREATE TABLE visits (id SERIAL PRIMARY KEY, worker INTEGER NOT NULL)")).Exec();
        schema.Commit();
    }
    constexpr int kWorkers = 6;
    constexpr int kCallsAfterRestart = 3;
    std::vector<WorkerTally> tallies(kWorkers);
    std::atomic<bool> restarted{false};
    std::latch connected(kWorkers);
    std::vector<std::thread> workers;
    for (int worker = 0; worker < kWorkers; ++worker) {
        workers.emplace_back([&, worker] {
            const bool busy = worker % 2 == 0;
            WorkerTally& tally = tallies[size_t(worker)];
            bool first = true;
            while (tally.callsAfterRestart < kCallsAfterRestart) {
                const bool afterRestart = restarted.load();
                try {
                    Visit(database, worker);
                    ++tally.written;
                } catch (const StoreError& error) {
                    if (afterRestart)
                        tally.failuresAfterRestart.append(error.Message());
                    else
                        ++tally.failedDuringRestart;
                }
                tally.callsAfterRestart += afterRestart ? 1 : 0;
                if (std::exchange(first, false)) {
                    connected.count_down();
                    if (!busy)
                        restarted.wait(false);
                }
            }
        });
    }
    connected.wait();
    m_server->Restart();
    restarted = true;
    restarted.notify_all();
    for (std::thread& thread : workers)
        thread.join();

    int written = 0;
    int failed = 0;
    for (int worker = 0; worker < kWorkers; ++worker) {
        SCOPED_TRACE(worker);
        EXPECT_EQ(tallies[size_t(worker)].failuresAfterRestart, QStringList());
        written += tallies[size_t(worker)].written;
        failed += tallies[size_t(worker)].failedDuringRestart;
    }
    const qint64 stored = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM visits")).ExecScalar().toLongLong();
    EXPECT_GE(stored, written);
    EXPECT_LE(stored, written + failed); // a commit cut off by the restart may have been made
}

} // namespace
} // namespace qor
