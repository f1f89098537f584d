#pragma once

#include "WorkerPool.h"

#include <functional>
#include <vector>

namespace qor {

class Database;

// The writing calls of a SQLite server. Each thread takes the calls queued at once (at most
// kMaxGroup) and runs them in one WriteGroup, each call's own transaction a savepoint in it, so
// that one sync of the log commits them all; then it finishes each call, telling it whether
// the group committed. A failing call undoes its own work alone; a group that cannot begin
// runs its calls on their own transactions, as committed as each of them is. The destructor runs the calls
// still queued, also those that finishing calls post, then joins the threads.
class GroupCommitWriter {
public:
    static constexpr size_t kMaxGroup = 64;

    using Finish = std::function<void(bool committed)>; // must not throw
    using Call = std::function<Finish()>;               // the call's database part; must not throw

    GroupCommitWriter(Database& database, int threads);

    void Post(Call call) { m_writers.Post(std::move(call)); }

private:
    void Run(std::vector<Call>& group);

    Database& m_database;
    BatchWorkerPool<Call> m_writers; // last: its threads end before the rest goes
};

} // namespace qor
