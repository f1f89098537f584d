#pragma once

#include <QString>
#include <mutex>

namespace qor {

class Database;

enum class TransactionMode {
    Read,      // reads only, on one snapshot, beside the writer: SQLite a deferred BEGIN (WAL
               // readers never wait for the writer); PostgreSQL REPEATABLE READ, READ ONLY
    Write,     // SQLite takes the write lock at the start (BEGIN IMMEDIATE), so a transaction
               // never fails halfway for want of it; PostgreSQL: read committed
    Exclusive, // SQLite keeps readers out as well (schema changes); PostgreSQL: as Write
};

// A transaction on this thread's connection: it begins on construction and rolls back on
// destruction unless committed. Transactions do not nest: opening a second one on the same
// thread and database is a StoreError. Once a statement inside it failed (or NoteFailure was
// called), the transaction can only roll back, on both databases alike.
// Begin, use and end it on one thread. On SQLite the writing transactions of this process
// queue for the write lock in turn instead of polling SQLite's busy handler, which sleeps for
// growing times and would let a waiting writer miss the lock again and again.
// Inside a WriteGroup of this thread it is a savepoint of the group's transaction instead: its
// Commit makes its work part of the group's, its rollback undoes its own work alone.
class Transaction {
public:
    explicit Transaction(Database& database, TransactionMode mode = TransactionMode::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // StoreError when the commit fails, when an earlier failure spoilt the transaction, or when
    // it was committed already; the work is then rolled back by the destructor.
    void Commit();

private:
    void BeginSavepoint();
    void RollBackSavepoint() noexcept;
    void End() noexcept;

    Database& m_database;
    const TransactionMode m_mode;
    bool m_savepoint = false;
    std::unique_lock<std::mutex> m_writer; // SQLite: this process's writers take turns here
    bool m_committed = false;
    bool m_commitFailed = false;
};

// Several writing transactions of this thread committed at once: while the group is open, each
// Transaction on this thread is a savepoint in the group's one write transaction, so that a
// single sync of SQLite's log makes all of their work durable when the group's Commit returns;
// nothing of it is visible to other connections before. A Transaction whose work cannot be
// undone alone (the database gave the whole transaction up) spoils the group: every further
// Transaction in it and its Commit throw StoreError, and all of its work is rolled back. Same
// rules otherwise as a Transaction: one thread, rolled back unless committed, no nesting.
class WriteGroup {
public:
    explicit WriteGroup(Database& database);
    ~WriteGroup();
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

    void Commit();

private:
    void End() noexcept;

    Database& m_database;
    std::unique_lock<std::mutex> m_writer;
    bool m_ended = false;
};

} // namespace qor
