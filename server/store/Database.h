#pragma once

#include "DatabaseKind.h"
#include "DatabaseUrl.h"
#include "StoreError.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <optional>

namespace qor {

class ThreadConnections;
struct ConnectionRegistry;

// A statement prepared on a thread's connection; on PostgreSQL under a name of the store's own.
struct PreparedStatement {
    QSqlQuery query;
    QString serverName;     // PostgreSQL
    QStringList parameters; // PostgreSQL: what $1, $2, ... stand for (PgStatement.h)
};

// A read that a transaction's work depends on, made in the transaction's snapshot: on PostgreSQL
// it goes with the transaction's first statement, in the same round trip after its BEGIN (or
// alone at its commit when the transaction sent none); on SQLite at once. `accept` gets its first
// row (nullopt without one); when it refuses it, the transaction fails.
struct TransactionCheck {
    QString statement; // values bound by name (":name") only
    QList<std::pair<QString, QVariant>> values;
    std::function<bool(const std::optional<QVariantList>& row)> accept;
};

// One database, reached through one connection per thread (a Qt SQL connection belongs to the
// thread that opened it). A thread's connection opens on its first use and closes when the
// thread ends or the Database goes, whichever comes first; a connection the server dropped
// reopens on the next use outside a transaction. A statement outside a transaction (or the first
// of a transaction, which carries its BEGIN on PostgreSQL) that PostgreSQL refuses because it
// ended the connection's session (restarted, shut down, SQLSTATE 57P0x or class 08) changed
// nothing: SqlQuery runs it once more on a new connection.
//
// SQLite connections run with foreign keys on, a 10 s busy timeout and synchronous=FULL; a
// file uses write-ahead logging, so a committed transaction survives a crash of the process and
// a power loss. "sqlite::memory:" is a database of this object's own, shared by its connections
// and gone with it; without a write-ahead log there, a writing transaction keeps the other
// connections' readers waiting until it ends.
//
// The Database must outlive every Transaction and SqlQuery on it, and no thread may use it while
// it is destroyed.
class Database {
public:
    // StoreError (Connection) for a malformed URL, or when an in-memory database cannot be made.
    explicit Database(const QString& url);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    DatabaseKind Kind() const { return m_url.kind; }
    // The URL without its password.
    const QString& DisplayUrl() const { return m_displayUrl; }

    // A SQLite file: from now on its write-ahead log is copied into the file by a thread of this
    // object every second instead of by the commit that fills it, so that no call waits for
    // that copy. Call it before any connection opens (a server at its start); nothing for
    // PostgreSQL and memory.
    void CheckpointInBackground();

    // This thread's connection, opened if need be; StoreError (Connection) when it does not open.
    QSqlDatabase Connection();

    // PostgreSQL: from now on a reading transaction of this thread sends no COMMIT of its own;
    // the COMMIT goes with the thread's next statement, or with EndDeferredCommit, which such a
    // thread calls before it waits for work (a reading transaction changed nothing, so its
    // reply need not wait for the end). Nothing on SQLite.
    void DeferReadCommits();
    // Sends this thread's deferred COMMIT, if one is due; a failure only drops the connection.
    void EndDeferredCommit();

    // Makes the check in this thread's open transaction (TransactionCheck), before or with its
    // first statement; StoreError outside a transaction, after its first statement, and when the
    // check fails or refuses its row (the transaction can then only roll back).
    void CheckInTransaction(TransactionCheck check);

    // Whether this thread has a Transaction open on this database.
    bool InTransaction() const;
    // The kind of the first failure in this thread's open transaction, if one failed.
    std::optional<StoreErrorKind> TransactionFailure() const;
    // Records a failure inside this thread's open transaction, which can then only roll back:
    // further statements and its Commit throw. Does nothing outside a transaction. The store's own units call it for
    // every error they raise; other code calls it when it gives up on a transaction's work.
    void NoteFailure(StoreErrorKind kind);

private:
    friend class ThreadConnections;
    friend class Transaction;
    friend class WriteGroup;
    friend class SqlQuery;

    // A statement of this thread's connection prepared before and not in use now, if any.
    std::optional<PreparedStatement> TakePreparedStatement(const QString& statement);
    // Keeps a prepared statement for the next SqlQuery of the same text on this thread.
    void KeepPreparedStatement(const QString& statement, PreparedStatement prepared);
    // A name for a statement to prepare on PostgreSQL, used by no other statement of this Database.
    QString NewStatementName();
    // Whether a statement now would run on its own: no transaction or write group is open.
    bool OutsideTransaction() const;
    // PostgreSQL: the BEGIN of this thread's open transaction while no statement of it has been
    // sent yet; it goes to the server with the first one. Empty otherwise.
    QString PendingBegin() const;
    void SetPendingBegin(QString begin);
    // PostgreSQL: the check of the open transaction while it has not been sent yet.
    const std::optional<TransactionCheck>& PendingCheck() const;
    void ClearPendingCheck();
    // Whether this thread's reading transactions leave their COMMIT to DeferCommit.
    bool DefersReadCommits() const;
    // The reading transaction just committed ends with the thread's next statement.
    void DeferCommit();
    // "COMMIT" while the last reading transaction has not been ended yet; empty otherwise.
    QString DeferredCommit() const;
    void ClearDeferredCommit();
    // Closes this thread's connection and forgets its statements; the next use opens a new one.
    void DropConnection();

    struct ThreadState {
        QString connectionName;
        bool inTransaction = false;
        QString pendingBegin;                         // PostgreSQL: sent with the transaction's first statement
        std::optional<TransactionCheck> pendingCheck; // PostgreSQL: sent after the BEGIN
        bool defersReadCommits = false;
        bool commitDeferred = false;           // PostgreSQL: a reading transaction is still to be ended
        std::optional<StoreErrorKind> failure; // the first failure inside the open transaction
        bool inWriteGroup = false;             // a WriteGroup is open: Transactions are savepoints
        bool writeGroupSpoilt = false;         // its transaction can only roll back
    };

    ThreadState& State();
    ThreadState* FindState() const; // nullptr before this thread's first use
    QString AddConnection();        // registered, not opened yet
    void Open(QSqlDatabase& connection) const;
    void Configure(QSqlDatabase& connection) const;

    DatabaseUrl m_url;
    QString m_displayUrl;
    quint64 m_serial;
    QString m_memoryUri;
    std::shared_ptr<ConnectionRegistry> m_registry;
    std::mutex m_sqliteWriters; // held by this process's writing Transaction on SQLite
    std::atomic<bool> m_checkpointing{false};
    std::jthread m_checkpoints; // last: it ends before the rest goes
};

} // namespace qor
