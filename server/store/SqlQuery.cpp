/*
 * Binds values, executes a statement and walks its rows on the Database's connection, where
 * prepared statements pass from one query to the next of the same text. Exec refuses a spoiled
 * transaction, then TryExec picks the path: a plain send, Qt's own prepare on SQLite, or PREPARE
 * and EXECUTE commands on PostgreSQL. Send puts whatever the Database still holds back (a COMMIT,
 * a BEGIN, a check) in front of those commands and clears it once it has run. Fail notes a failed
 * execution on the Database before it throws.
 */
#include "SqlQuery.h"

#include "Database.h"
#include "PgStatement.h"
#include "SqlValues.h"
#include "StoreError.h"

#include <QSqlDriver>
#include <QSqlError>

namespace qor {

namespace {

constexpr qsizetype kShownStatementLength = 160;

// Line breaks and runs of blanks collapse to single spaces before the cut, so 160 counts the text
// as shown; a longer statement comes out as 163 characters with the dots.
QString Shown(const QString& statement)
{
    const QString text = statement.simplified();
    return text.size() > kShownStatementLength ? text.left(kShownStatementLength) + QStringLiteral("...") : text;
}

QVariantList CurrentRow(const QSqlQuery& query)
{
    QVariantList row;
    const int columns = query.record().count();
    row.reserve(columns);
    for (int column = 0; column < columns; ++column)
        row << query.value(column);
    return row;
}

// The first row of the query's current result, if it has one.
std::optional<QVariantList> FirstRow(QSqlQuery& query)
{
    return query.next() ? std::optional(CurrentRow(query)) : std::nullopt;
}

} // namespace

// The row is empty both when the check returned none and when its EXECUTE did not run; FinishCheck
// tells the two apart by executeIndex.
struct SqlQuery::SentCheck {
    TransactionCheck check;
    PgCommands commands;
    qsizetype executeIndex = -1; // of its EXECUTE among the round trip's commands
    std::optional<QVariantList> row;
};

SqlQuery::SqlQuery(Database& database, QString statement) : m_database(database), m_statement(std::move(statement)) {}

// Hands the prepared statement to the connection for the next query of the same text. An exception
// must not leave a destructor, so a failure to keep it only costs preparing it again.
SqlQuery::~SqlQuery()
{
    if (!m_prepared || m_failed)
        return;
    try {
        m_database.KeepPreparedStatement(m_statement, {std::move(*m_query), m_serverName, m_parameters});
    } catch (...) {
        // Without a connection there is nothing to keep.
    }
}

SqlQuery& SqlQuery::Bind(const QString& name, const QVariant& value)
{
    // The ':' is put in front so that the name equals the placeholder as the statement writes it;
    // -1 marks the binding as not positional.
    SetBinding({QLatin1Char(':') + name, -1, SqlParameter(value)});
    return *this;
}

SqlQuery& SqlQuery::Bind(const QVariantHash& values)
{
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        Bind(value.key(), value.value());
    return *this;
}

SqlQuery& SqlQuery::Bind(int position, const QVariant& value)
{
    SetBinding({QString(), position, SqlParameter(value)});
    return *this;
}

void SqlQuery::SetBinding(Binding binding)
{
    for (Binding& existing : m_bindings) {
        // Both parts are compared because a named binding has position -1 and a positional one an
        // empty name: binding position 0 twice replaces the value, binding 0 and then "id" keeps
        // two entries.
        if (existing.name == binding.name && existing.position == binding.position) {
            existing.value = std::move(binding.value);
            return;
        }
    }
    m_bindings.append(std::move(binding));
}

bool SqlQuery::Prepared() const
{
    return !m_bindings.isEmpty() || m_database.Kind() == DatabaseKind::SQLite;
}

QSqlQuery& SqlQuery::Query()
{
    if (!m_query && Prepared()) {
        m_database.Connection(); // reopened, and its statements forgotten, if it was dropped
        if (std::optional<PreparedStatement> kept = m_database.TakePreparedStatement(m_statement)) {
            m_query.emplace(std::move(kept->query));
            m_serverName = std::move(kept->serverName);
            m_parameters = std::move(kept->parameters);
            m_prepared = true;
        }
    }
    // m_prepared stays false on this path, which makes TryExec prepare the statement.
    if (!m_query)
        m_query.emplace(NewQuery(m_database));
    return *m_query;
}

SqlQuery& SqlQuery::Exec()
{
    if (const auto failure = m_database.TransactionFailure()) {
        throw StoreError(*failure,
                         QStringLiteral("Cannot execute \"%1\": an earlier operation failed, the transaction can only roll back")
                             .arg(Shown(m_statement)));
    }
    // Read before TryExec, because Send clears the pending BEGIN; the retry needs it again to open
    // the transaction in the new session.
    const QString begin = m_database.PendingBegin();
    // Only a statement outside a transaction, or one that still carries the BEGIN, may be
    // repeated. Later in a transaction, the earlier statements would be lost with the session and
    // a retry would run without them.
    const bool onItsOwn = m_database.OutsideTransaction() || !begin.isEmpty();
    std::optional<QString> failedAction = TryExec();
    if (failedAction && onItsOwn && EndedSessionError(m_database.Kind(), m_query->lastError())) {
        // The server ended the session before: the statement (and its transaction's BEGIN)
        // changed nothing.
        m_query.reset();
        // The old server name is worthless in a new session. With the flag down and m_query empty,
        // Query looks for a kept statement again, and without one the retry prepares anew.
        m_prepared = false;
        m_database.DropConnection();
        m_database.SetPendingBegin(begin);
        failedAction = TryExec();
    }
    if (failedAction)
        Fail(*failedAction, *m_query);
    return *this;
}

std::optional<QString> SqlQuery::TryExec()
{
    QSqlQuery& query = Query();
    // Another execution may have other columns, so Record has to read them again.
    m_columns.reset();
    if (!Prepared()) {
        // Send counts only the commands passed to it, here a single one, so 0 means that the
        // statement itself did not succeed.
        if (Send(query, {m_statement}) == 0)
            return QStringLiteral("Cannot execute");
        return std::nullopt;
    }
    if (m_database.Kind() == DatabaseKind::PostgreSQL)
        return TryExecOnPostgres(query);
    // Runs once per query object; later executions only bind new values to the same prepared
    // statement.
    if (!m_prepared) {
        if (!query.prepare(m_statement))
            return QStringLiteral("Cannot prepare");
        m_prepared = true;
    }
    for (const Binding& binding : std::as_const(m_bindings)) {
        if (binding.position >= 0)
            query.bindValue(binding.position, binding.value);
        else
            query.bindValue(binding.name, binding.value);
    }
    if (!query.exec())
        return QStringLiteral("Cannot execute");
    return std::nullopt;
}

// Qt's driver would prepare and execute the statement in commands of its own: here they are the
// store's, so that the transaction's BEGIN can go with the first of them.
std::optional<QString> SqlQuery::TryExecOnPostgres(QSqlQuery& query)
{
    // m_serverName counts only while m_prepared is set; an empty name makes PgCommandsFor put a
    // PREPARE before the EXECUTE.
    PgCommands own = PgCommandsFor(
        m_database, m_statement, m_prepared ? m_serverName : QString(), m_parameters,
        [this](qsizetype index, const QString& parameter) {
            QVariant value;
            // The loop runs to the end, so if a parameter is bound by name and by position, the
            // binding added later wins. A parameter without a binding gets an invalid QVariant.
            for (const Binding& binding : std::as_const(m_bindings)) {
                if (binding.position >= 0 ? index == binding.position : parameter == binding.name)
                    value = binding.value;
            }
            return value;
        },
        *query.driver());
    const qsizetype succeeded = Send(query, own.commands);
    // A new statement sends two commands. If 1 succeeded, the PREPARE held and only the EXECUTE
    // failed, so the name is kept and a later Exec sends the EXECUTE alone; with 0 nothing is
    // prepared.
    if (own.prepares && succeeded > 0) {
        m_serverName = std::move(own.name);
        m_parameters = std::move(own.parameters);
        m_prepared = true;
    }
    if (succeeded < own.commands.size())
        return m_prepared ? QStringLiteral("Cannot execute") : QStringLiteral("Cannot prepare");
    return std::nullopt;
}

SqlQuery::PgCommands SqlQuery::PgCommandsFor(Database& database, const QString& statement, const QString& preparedName,
                                             const QStringList& preparedParameters,
                                             const std::function<QVariant(qsizetype, const QString&)>& valueOf,
                                             const QSqlDriver& driver)
{
    PgCommands result;
    result.prepares = preparedName.isEmpty();
    if (result.prepares) {
        PgStatement converted = ToPgStatement(statement);
        result.name = database.NewStatementName();
        result.parameters = std::move(converted.parameters);
        result.commands.append(QStringLiteral("PREPARE %1 AS %2").arg(result.name, converted.text));
    } else {
        result.name = preparedName;
        result.parameters = preparedParameters;
    }
    // Values follow the order of the parameters, not the order in which they were bound.
    QList<QVariant> values(result.parameters.size());
    for (qsizetype i = 0; i < result.parameters.size(); ++i)
        values[i] = valueOf(i, result.parameters[i]);
    result.commands.append(PgExecuteCommand(result.name, values, driver));
    return result;
}

qsizetype SqlQuery::Send(QSqlQuery& query, const QStringList& own)
{
    QStringList commands;
    // The order matters: the earlier transaction's COMMIT has to run before the BEGIN of the next.
    for (const QString& ahead : {m_database.DeferredCommit(), m_database.PendingBegin()}) {
        if (!ahead.isEmpty())
            commands.append(ahead);
    }
    // The check goes behind the BEGIN, so that it runs inside the transaction, and before the
    // caller's own commands.
    std::optional<SentCheck> check = PendingCheckCommands(*query.driver());
    if (check) {
        commands.append(check->commands.commands);
        // The EXECUTE is the last of the check's commands: behind a COMMIT, a BEGIN and the
        // check's PREPARE its index is 3.
        check->executeIndex = commands.size() - 1;
    }
    const qsizetype ahead = commands.size();
    commands.append(own);
    // The driver reads all the results at once and shows the first until asked for the next;
    // the server stops at the first command that fails.
    qsizetype succeeded = query.exec(commands.join(QStringLiteral("; "))) ? 1 : 0;
    // The current result belongs to command number succeeded - 1. With the check's EXECUTE at
    // index 3, its row is read when succeeded is 4, before nextResult leaves that result. When all
    // succeed, the loop ends on the last result, the caller's rows.
    for (;;) {
        if (check && succeeded == check->executeIndex + 1)
            check->row = FirstRow(query);
        if (succeeded == 0 || succeeded >= commands.size() || !query.nextResult())
            break;
        ++succeeded;
    }
    // Unless the server had ended the session, what went ahead ran, whatever became of the rest.
    if (ahead > 0 && (succeeded > 0 || !EndedSessionError(m_database.Kind(), query.lastError()))) {
        // Cleared before FinishCheck, which can throw; otherwise a COMMIT or BEGIN that already
        // ran would be sent again.
        m_database.ClearDeferredCommit();
        m_database.SetPendingBegin({});
        if (check)
            FinishCheck(*check, succeeded, query);
    }
    // A failure among the commands sent ahead counts as 0 own ones: with 3 ahead, 1 success gives
    // 0 and 4 successes give 1.
    return std::max<qsizetype>(0, succeeded - ahead);
}

std::optional<SqlQuery::SentCheck> SqlQuery::PendingCheckCommands(const QSqlDriver& driver)
{
    const std::optional<TransactionCheck>& pending = m_database.PendingCheck();
    if (!pending)
        return std::nullopt;
    SentCheck sent;
    sent.check = *pending;
    // No SqlQuery holds this statement during the round trip; FinishCheck gives it back to the
    // connection.
    std::optional<PreparedStatement> kept = m_database.TakePreparedStatement(pending->statement);
    sent.commands = PgCommandsFor(
        m_database, pending->statement, kept ? kept->serverName : QString(), kept ? kept->parameters : QStringList(),
        [&pending](qsizetype, const QString& parameter) {
            for (const auto& [name, value] : pending->values) {
                // The check's values are named without the ':', the statement's parameters with
                // it.
                if (parameter == QLatin1Char(':') + name)
                    return SqlParameter(value);
            }
            return QVariant();
        },
        driver);
    return sent;
}

// The check's verdict on its row; the connection keeps its statement prepared.
void SqlQuery::FinishCheck(const SentCheck& sent, qsizetype succeeded, const QSqlQuery& query)
{
    // Cleared first, so that a check which fails or refuses below is not sent again with the next
    // statement.
    m_database.ClearPendingCheck();
    // The index counts from 0, succeeded from 1: with a PREPARE at 2 and the EXECUTE at 3, it
    // takes 4 successes, while 3 mean that only the PREPARE held.
    const bool executed = succeeded > sent.executeIndex;
    // A statement prepared before stays so through a failed execution.
    if (!sent.commands.prepares || succeeded >= sent.executeIndex)
        m_database.KeepPreparedStatement(sent.check.statement,
                                         {NewQuery(m_database), sent.commands.name, sent.commands.parameters});
    if (!executed) {
        m_database.NoteFailure(StoreErrorKind::Other);
        throw SqlStoreError(m_database.Kind(), query.lastError(),
                            QStringLiteral("Cannot execute \"%1\"").arg(Shown(sent.check.statement)));
    }
    RefuseUnlessAccepted(m_database, sent.check, sent.row);
}

// Runs the check as an ordinary query, so reuse of the prepared statement and the handling of
// failures are those of Exec.
void SqlQuery::RunCheck(Database& database, const TransactionCheck& check)
{
    SqlQuery query(database, check.statement);
    for (const auto& [name, value] : check.values)
        query.Bind(name, value);
    query.Exec();
    RefuseUnlessAccepted(database, check, query.Next() ? std::optional(query.Row()) : std::nullopt);
}

void SqlQuery::SendPendingCheck(Database& database)
{
    if (!database.PendingCheck())
        return;
    // The carrier's empty statement is not sent; the object is only there to call Send, which adds
    // the check by itself.
    SqlQuery carrier(database, QString());
    QSqlQuery query = NewQuery(database);
    carrier.Send(query, {});
}

void SqlQuery::RefuseUnlessAccepted(Database& database, const TransactionCheck& check, const std::optional<QVariantList>& row)
{
    // A missing row is passed on as an empty optional: whether that is acceptable is for the check
    // to decide.
    if (check.accept(row))
        return;
    database.NoteFailure(StoreErrorKind::Other);
    throw StoreError(StoreErrorKind::Other, QStringLiteral("The transaction's check refused \"%1\"").arg(Shown(check.statement)));
}

QSqlQuery SqlQuery::NewQuery(Database& database)
{
    QSqlQuery query(database.Connection());
    // NUMERIC results then arrive as text, which StoredFromSql reads without rounding through a
    // double.
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // Rows are only ever walked forward: SQLite then keeps the current row alone instead of
    // a copy of every row read. (PostgreSQL would then stream the result and block other
    // statements on the connection until it is read.)
    query.setForwardOnly(database.Kind() == DatabaseKind::SQLite);
    return query;
}

QVariant SqlQuery::ExecScalar()
{
    Exec();
    // A null first column and a missing row give the caller the same null.
    return Next() ? Value(0) : QVariant();
}

bool SqlQuery::Next()
{
    return m_query && m_query->next();
}

QVariant SqlQuery::Value(int column) const
{
    // Checked here because QSqlQuery answers a bad column or a missing row with an invalid value,
    // which would pass for a null.
    if (!m_query || !m_query->isValid() || column < 0 || column >= Record().count()) {
        throw StoreError(StoreErrorKind::Other,
                         QStringLiteral("No column %1 in the current row of \"%2\"").arg(column).arg(Shown(m_statement)));
    }
    return m_query->value(column);
}

QVariant SqlQuery::Value(const QString& column) const
{
    // QSqlRecord compares names without regard to case and gives the first match.
    const int index = Record().indexOf(column);
    if (index < 0) {
        throw StoreError(StoreErrorKind::Other,
                         QStringLiteral("No column '%1' in the result of \"%2\"").arg(column, Shown(m_statement)));
    }
    return Value(index);
}

QVariantList SqlQuery::Row() const
{
    if (!m_query || !m_query->isValid())
        throw StoreError(StoreErrorKind::Other, QStringLiteral("No current row of \"%1\"").arg(Shown(m_statement)));
    return CurrentRow(*m_query);
}

const QSqlRecord& SqlQuery::Record() const
{
    // Before the first Exec this keeps an empty record, which the reset in TryExec discards.
    if (!m_columns)
        m_columns = m_query ? m_query->record() : QSqlRecord();
    return *m_columns;
}

int SqlQuery::RowsAffected() const
{
    return m_query ? m_query->numRowsAffected() : -1;
}

void SqlQuery::Fail(const QString& action, const QSqlQuery& query)
{
    const QString context = QStringLiteral("%1 \"%2\"").arg(action, Shown(m_statement));
    StoreError failure = SqlStoreError(m_database.Kind(), query.lastError(), context);
    // A closed driver overrules the kind derived from the error code; the message stays the same.
    if (!query.driver() || !query.driver()->isOpen()) // the server dropped the connection
        failure = StoreError(StoreErrorKind::Connection, failure.Message());
    // On PostgreSQL a statement stays prepared through a failed execution, while the connection
    // lasts (a rollback does not undo a PREPARE either).
    m_failed = m_database.Kind() == DatabaseKind::SQLite || failure.Kind() == StoreErrorKind::Connection;
    m_database.NoteFailure(failure.Kind());
    throw failure;
}

} // namespace qor
