#include "Transaction.h"

#include "Database.h"
#include "SqlQuery.h"

#include <QSqlError>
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

const QString kSavepoint = QStringLiteral("call");

void ExecQuietly(Database& database, const QString& statement)
{
    QSqlQuery query(database.Connection());
    if (!query.exec(statement))
        throw StoreError(StoreErrorKind::Other, query.lastError().text());
}

} // namespace

Transaction::Transaction(Database& database, TransactionMode mode) : m_database(database), m_mode(mode)
{
    if (m_database.InTransaction())
        throw StoreError(StoreErrorKind::Other, QStringLiteral("A transaction is open on this thread already"));
    if (m_database.State().inWriteGroup) {
        BeginSavepoint();
        return;
    }
    const bool postgres = m_database.Kind() == DatabaseKind::PostgreSQL;
    if (!postgres && mode != TransactionMode::Read)
        m_writer = std::unique_lock(m_database.m_sqliteWriters);
    // PostgreSQL: the BEGIN goes with the first statement, one round trip fewer.
    if (!postgres)
        SqlQuery(m_database, BeginStatement(m_database.Kind(), mode)).Exec();
    Database::ThreadState& state = m_database.State();
    state.inTransaction = true;
    state.pendingBegin = postgres ? BeginStatement(m_database.Kind(), mode) : QString();
    state.pendingCheck.reset();
    state.failure.reset();
}

void Transaction::BeginSavepoint()
{
    Database::ThreadState& state = m_database.State();
    if (state.writeGroupSpoilt)
        throw StoreError(StoreErrorKind::Other, QStringLiteral("The write group's transaction failed"));
    SqlQuery(m_database, QStringLiteral("SAVEPOINT ") + kSavepoint).Exec();
    m_savepoint = true;
    state.inTransaction = true;
    state.failure.reset();
}

// Undoes the savepoint's work alone; when the database has given the whole transaction up
// already, the group is spoilt.
void Transaction::RollBackSavepoint() noexcept
{
    try {
        ExecQuietly(m_database, QStringLiteral("ROLLBACK TO ") + kSavepoint);
        ExecQuietly(m_database, QStringLiteral("RELEASE ") + kSavepoint);
    } catch (...) {
        if (Database::ThreadState* state = m_database.FindState())
            state->writeGroupSpoilt = true;
    }
}

Transaction::~Transaction()
{
    if (m_committed)
        return;
    if (m_savepoint) {
        RollBackSavepoint();
        End();
        return;
    }
    // A failed COMMIT ends a PostgreSQL transaction; SQLite keeps it open. One that sent no
    // statement has not begun.
    if ((!m_commitFailed || m_database.Kind() == DatabaseKind::SQLite) && m_database.PendingBegin().isEmpty()) {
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
    SqlQuery::SendPendingCheck(m_database); // a refused check is rolled back as a failed statement is
    try {
        const bool begun = m_database.PendingBegin().isEmpty(); // one that sent nothing has nothing to end
        if (begun && m_mode == TransactionMode::Read && !m_savepoint && m_database.DefersReadCommits())
            m_database.DeferCommit();
        else if (begun)
            SqlQuery(m_database, m_savepoint ? QStringLiteral("RELEASE ") + kSavepoint : QStringLiteral("COMMIT")).Exec();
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
        state->pendingBegin.clear();
        state->pendingCheck.reset();
        state->failure.reset();
    }
}

WriteGroup::WriteGroup(Database& database) : m_database(database)
{
    Database::ThreadState& state = m_database.State();
    if (state.inTransaction || state.inWriteGroup)
        throw StoreError(StoreErrorKind::Other, QStringLiteral("A transaction is open on this thread already"));
    if (m_database.Kind() == DatabaseKind::SQLite)
        m_writer = std::unique_lock(m_database.m_sqliteWriters);
    SqlQuery(m_database, BeginStatement(m_database.Kind(), TransactionMode::Write)).Exec();
    state.inWriteGroup = true;
    state.writeGroupSpoilt = false;
}

WriteGroup::~WriteGroup()
{
    if (m_ended)
        return;
    try {
        QSqlQuery(m_database.Connection()).exec(QStringLiteral("ROLLBACK"));
    } catch (...) {
        // Without a connection nothing is left to undo.
    }
    End();
}

void WriteGroup::Commit()
{
    if (m_ended)
        throw StoreError(StoreErrorKind::Other, QStringLiteral("The write group was committed already"));
    if (m_database.State().writeGroupSpoilt)
        throw StoreError(StoreErrorKind::Other, QStringLiteral("The write group cannot commit: its transaction failed"));
    SqlQuery(m_database, QStringLiteral("COMMIT")).Exec();
    End();
}

void WriteGroup::End() noexcept
{
    m_ended = true;
    if (m_writer.owns_lock())
        m_writer.unlock();
    if (Database::ThreadState* state = m_database.FindState()) {
        state->inWriteGroup = false;
        state->writeGroupSpoilt = false;
    }
}

} // namespace qor
