#include "Transaction.h"

#include "Database.h"
#include "SqlQuery.h"

#include <QSqlQuery>

namespace qor {

namespace {

QString BeginStatement(DatabaseKind kind, TransactionMode mode)
{
    const bool postgres = kind == DatabaseKind::PostgreSQL;
    switch (mode) {
    case TransactionMode::Read:
        return postgres ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY") : QStringLiteral("BEGIN");
    case TransactionMode::Write:
        return postgres ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE");
    case TransactionMode::Exclusive:
        break;
    }
    return postgres ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN EXCLUSIVE");
}

} // namespace

Transaction::Transaction(Database& database, TransactionMode mode) : m_database(database)
{
    if (m_database.InTransaction())
        throw StoreError(StoreErrorKind::Other, QStringLiteral("A transaction is open on this thread already"));
    if (m_database.Kind() == DatabaseKind::SQLite && mode != TransactionMode::Read)
        m_writer = std::unique_lock(m_database.m_sqliteWriters);
    SqlQuery(m_database, BeginStatement(m_database.Kind(), mode)).Exec();
    Database::ThreadState& state = m_database.State();
    state.inTransaction = true;
    state.failure.reset();
}

Transaction::~Transaction()
{
    if (m_committed)
        return;
    // A failed COMMIT ends a PostgreSQL transaction; SQLite keeps it open.
    if (!m_commitFailed || m_database.Kind() == DatabaseKind::SQLite) {
        try {
            QSqlQuery(m_database.Connection()).exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // Without a connection nothing is left to undo.
        }
    }
    End();
}

void Transaction::Commit()
{
    if (m_committed)
        throw StoreError(StoreErrorKind::Other, QStringLiteral("The transaction was committed already"));
    if (const auto failure = m_database.TransactionFailure())
        throw StoreError(*failure, QStringLiteral("The transaction cannot commit: an operation in it failed"));
    try {
        SqlQuery(m_database, QStringLiteral("COMMIT")).Exec();
    } catch (const StoreError&) {
        m_commitFailed = true;
        throw;
    }
    m_committed = true;
    End();
}

void Transaction::End() noexcept
{
    if (m_writer.owns_lock())
        m_writer.unlock();
    if (Database::ThreadState* state = m_database.FindState()) {
        state->inTransaction = false;
        state->failure.reset();
    }
}

} // namespace qor
