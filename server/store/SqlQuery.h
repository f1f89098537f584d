#pragma once

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QSqlDriver;

namespace qor {

class Database;
struct TransactionCheck;

// A statement on this thread's connection. The text is a constant of the code: values only
// ever go in as bound parameters, named (":name") or by position ("?" or the named ones in
// order), the same on both databases. A statement with bound values is prepared on its first
// Exec and may run again with new values; one without runs as it is on PostgreSQL (which
// prepares no DDL) and is prepared as well on SQLite. A prepared statement is kept with its connection and reused by the next
// SqlQuery of the same text on the thread, so a call's statements are prepared once per connection. Values bind through
// SqlParameter (SqlValues.h). Numbers read exactly: NUMERIC results come as text. Other statements may run while a result's rows
// are being walked (PostgreSQL results are read whole for that). Every failure is a StoreError; inside a transaction it also
// spoils the transaction, after which statements are refused until it rolls back. Use it on the thread that made it.
class SqlQuery {
public:
    SqlQuery(Database& database, QString statement);
    ~SqlQuery();
    SqlQuery(const SqlQuery&) = delete;
    SqlQuery& operator=(const SqlQuery&) = delete;

    SqlQuery& Bind(const QString& name, const QVariant& value); // the name without its ':'
    SqlQuery& Bind(int position, const QVariant& value);        // 0-based
    SqlQuery& Bind(const QVariantHash& values);                 // each by its name, as above

    SqlQuery& Exec();
    // Exec, then the first column of the first row; null without a row.
    QVariant ExecScalar();

    // Moves to the next row of the result; false after the last one.
    bool Next();
    // Columns of the current row; StoreError for a column the result does not have.
    QVariant Value(int column) const;
    QVariant Value(const QString& column) const;
    // Every column of the current row, in order; StoreError when there is no current row.
    QVariantList Row() const;
    const QSqlRecord& Record() const; // the result's columns
    int RowsAffected() const;

    const QString& Statement() const { return m_statement; }

    // Makes the check now (Database::CheckInTransaction).
    static void RunCheck(Database& database, const TransactionCheck& check);
    // Sends the open transaction's check if it is still to be sent, with the BEGIN and the last
    // read's deferred COMMIT.
    static void SendPendingCheck(Database& database);

private:
    struct Binding {
        QString name; // empty when bound by position
        int position = -1;
        QVariant value;
    };

    void SetBinding(Binding binding); // replaces an earlier value for the same placeholder
    // Prepares when need be and executes; on failure the action that failed.
    std::optional<QString> TryExec();
    std::optional<QString> TryExecOnPostgres(QSqlQuery& query);
    // Runs the commands in one round trip, after the last reading transaction's deferred COMMIT,
    // the open transaction's BEGIN and its check if those are still to be sent; how many of them
    // succeeded (the server stops at the first that fails, whose error the query then holds).
    // StoreError when the check fails or refuses its row.
    qsizetype Send(QSqlQuery& query, const QStringList& own);
    // The commands that execute a statement on PostgreSQL: prepared before under `preparedName`
    // (with `preparedParameters`), or, when that is empty, prepared first in the same round trip
    // under a new name; `valueOf` gives the value of a parameter (its index and name).
    struct PgCommands {
        QStringList commands;
        QString name;
        QStringList parameters;
        bool prepares = false;
    };
    static PgCommands PgCommandsFor(Database& database, const QString& statement, const QString& preparedName,
                                    const QStringList& preparedParameters,
                                    const std::function<QVariant(qsizetype, const QString&)>& valueOf, const QSqlDriver& driver);
    // The open transaction's check as it goes with a round trip.
    struct SentCheck;
    std::optional<SentCheck> PendingCheckCommands(const QSqlDriver& driver);
    // After the round trip that carried the check, of whose commands `succeeded` ran: its
    // statement stays prepared, and its verdict is applied.
    void FinishCheck(const SentCheck& sent, qsizetype succeeded, const QSqlQuery& query);
    static void RefuseUnlessAccepted(Database& database, const TransactionCheck& check, const std::optional<QVariantList>& row);
    // A query on this thread's connection as the store runs them.
    static QSqlQuery NewQuery(Database& database);
    [[noreturn]] void Fail(const QString& action, const QSqlQuery& query);
    QSqlQuery& Query();
    // Whether the statement is prepared (and kept for reuse): one with bound values, and on
    // SQLite every one (BEGIN and COMMIT too).
    bool Prepared() const;

    Database& m_database;
    // The result's columns, read from the driver once per execution: QSqlQuery builds a new
    // record on every call.
    mutable std::optional<QSqlRecord> m_columns;
    QString m_statement;
    QList<Binding> m_bindings;
    std::optional<QSqlQuery> m_query;
    bool m_prepared = false;
    QString m_serverName;     // PostgreSQL: the name the statement is prepared under
    QStringList m_parameters; // PostgreSQL: what its $1, $2, ... stand for
    bool m_failed = false;    // not kept for reuse after its failure
};

} // namespace qor
