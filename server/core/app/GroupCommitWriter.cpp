#include "GroupCommitWriter.h"

#include "RequestLog.h"
#include "Transaction.h"

#include <optional>

namespace qor {

GroupCommitWriter::GroupCommitWriter(Database& database, int threads)
    : m_database(database), m_writers(threads, kMaxGroup, [this](std::vector<Call>& group) { Run(group); })
{
}

void GroupCommitWriter::Run(std::vector<Call>& group)
{
    std::optional<WriteGroup> writes;
    try {
        writes.emplace(m_database);
    } catch (const std::exception& error) {
        // Each call then stands on its own transaction.
        qCCritical(lcServer).noquote()
            << QStringLiteral("A group of writing calls could not begin: %1").arg(QString::fromUtf8(error.what()));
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
