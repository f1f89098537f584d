#include "GroupCommitWriter.h"

#include "RequestLog.h"
#include "Transaction.h"

#include <algorithm>
#include <optional>

namespace qor {

GroupCommitWriter::GroupCommitWriter(Database& database, int threads) : m_database(database)
{
    const int count = std::max(1, threads);
    m_threads.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        m_threads.emplace_back([this] { Work(); });
}

GroupCommitWriter::~GroupCommitWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_ready.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void GroupCommitWriter::Post(Call call)
{
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    m_ready.notify_one();
}

void GroupCommitWriter::Work()
{
    for (;;) {
        std::vector<Call> group = TakeGroup();
        if (group.empty())
            return;
        Run(group);
    }
}

std::vector<GroupCommitWriter::Call> GroupCommitWriter::TakeGroup()
{
    std::unique_lock lock(m_mutex);
    m_ready.wait(lock, [this] { return m_closing || !m_calls.empty(); });
    std::vector<Call> group;
    while (!m_calls.empty() && group.size() < kMaxGroup) {
        group.push_back(std::move(m_calls.front()));
        m_calls.pop_front();
    }
    return group;
}

void GroupCommitWriter::Run(std::vector<Call>& group)
{
    std::optional<WriteGroup> writes;
    try {
        writes.emplace(m_database);
    } catch (const std::exception& error) {
        // Each call then stands on its own transaction.
        qCCritical(lcServer).noquote() << QStringLiteral("A group of writing calls could not begin: %1")
                                              .arg(QString::fromUtf8(error.what()));
    }
    std::vector<Finish> finishes;
    finishes.reserve(group.size());
    for (Call& call : group)
        finishes.push_back(call());
    bool committed = true;
    if (writes) {
        try {
            writes->Commit();
        } catch (const std::exception& error) {
            committed = false;
            qCCritical(lcServer).noquote() << QStringLiteral("A group of %1 writing calls could not commit: %2")
                                                  .arg(group.size())
                                                  .arg(QString::fromUtf8(error.what()));
        }
        writes.reset();
    }
    for (Finish& finish : finishes)
        finish(committed);
}

} // namespace qor
