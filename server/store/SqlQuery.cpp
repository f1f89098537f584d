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

QString Shown(const QString& statement)
{
    const QString text = statement.simplified();
    return text.size() > kShownStatementLength ? text.left(kShownStatementLength) + QStringLiteral("...") : text;
}

} // namespace

SqlQuery::SqlQuery(Database& database, QString statement) : m_database(database), m_statement(std::move(statement)) {}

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
    SetBinding({QLatin1Char(':') + name, -1, SqlParameter(value)});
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
    if (!m_query) {
        m_query.emplace(m_database.Connection());
        m_query->setNumericalPrecisionPolicy(QSql::HighPrecision);
        // Rows are only ever walked forward: SQLite then keeps the current row alone instead of
        // a copy of every row read. (PostgreSQL would then stream the result and block other
        // statements on the connection until it is read.)
        m_query->setForwardOnly(m_database.Kind() == DatabaseKind::SQLite);
    }
    return *m_query;
}

SqlQuery& SqlQuery::Exec()
{
    if (const auto failure = m_database.TransactionFailure()) {
        throw StoreError(*failure,
                         QStringLiteral("Cannot execute \"%1\": an earlier operation failed, the transaction can only roll back")
                             .arg(Shown(m_statement)));
    }
    const QString begin = m_database.PendingBegin();
    const bool onItsOwn = m_database.OutsideTransaction() || !begin.isEmpty();
    std::optional<QString> failedAction = TryExec();
    if (failedAction && onItsOwn && EndedSessionError(m_database.Kind(), m_query->lastError())) {
        // The server ended the session before: the statement (and its transaction's BEGIN)
        // changed nothing.
        m_query.reset();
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
    m_columns.reset();
    if (!Prepared()) {
        if (Send(query, {m_statement}) == 0)
            return QStringLiteral("Cannot execute");
        return std::nullopt;
    }
    if (m_database.Kind() == DatabaseKind::PostgreSQL)
        return TryExecOnPostgres(query);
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
    // A statement new to the connection is prepared in the same round trip as its execution.
    QStringList commands;
    PgStatement statement;
    const QString name = m_prepared ? m_serverName : m_database.NewStatementName();
    if (!m_prepared) {
        statement = ToPgStatement(m_statement);
        commands.append(QStringLiteral("PREPARE %1 AS %2").arg(name, statement.text));
    }
    const QStringList& parameters = m_prepared ? m_parameters : statement.parameters;
    QList<QVariant> values(parameters.size());
    for (const Binding& binding : std::as_const(m_bindings)) {
        for (qsizetype i = 0; i < parameters.size(); ++i) {
            if (binding.position >= 0 ? i == binding.position : parameters[i] == binding.name)
                values[i] = binding.value;
        }
    }
    commands.append(PgExecuteCommand(name, values, *query.driver()));
    const qsizetype succeeded = Send(query, commands);
    if (!m_prepared && succeeded > 0) {
        m_serverName = name;
        m_parameters = std::move(statement.parameters);
        m_prepared = true;
    }
    if (succeeded < commands.size())
        return m_prepared ? QStringLiteral("Cannot execute") : QStringLiteral("Cannot prepare");
    return std::nullopt;
}

qsizetype SqlQuery::Send(QSqlQuery& query, const QStringList& own)
{
    QStringList commands;
    for (const QString& ahead : {m_database.DeferredCommit(), m_database.PendingBegin()}) {
        if (!ahead.isEmpty())
            commands.append(ahead);
    }
    const qsizetype ahead = commands.size();
    commands.append(own);
    // The driver reads all the results at once and shows the first until asked for the next;
    // the server stops at the first command that fails.
    qsizetype succeeded = query.exec(commands.join(QStringLiteral("; "))) ? 1 : 0;
    while (succeeded > 0 && succeeded < commands.size() && query.nextResult())
        ++succeeded;
    // Unless the server had ended the session, what went ahead ran, whatever became of the rest.
    if (ahead > 0 && (succeeded > 0 || !EndedSessionError(m_database.Kind(), query.lastError()))) {
        m_database.ClearDeferredCommit();
        m_database.SetPendingBegin({});
    }
    return std::max<qsizetype>(0, succeeded - ahead);
}

QVariant SqlQuery::ExecScalar()
{
    Exec();
    return Next() ? Value(0) : QVariant();
}

bool SqlQuery::Next()
{
    return m_query && m_query->next();
}

QVariant SqlQuery::Value(int column) const
{
    if (!m_query || !m_query->isValid() || column < 0 || column >= Record().count()) {
        throw StoreError(StoreErrorKind::Other,
                         QStringLiteral("No column %1 in the current row of \"%2\"").arg(column).arg(Shown(m_statement)));
    }
    return m_query->value(column);
}

QVariant SqlQuery::Value(const QString& column) const
{
    const int index = Record().indexOf(column);
    if (index < 0) {
        throw StoreError(StoreErrorKind::Other,
                         QStringLiteral("No column '%1' in the result of \"%2\"").arg(column, Shown(m_statement)));
    }
    return Value(index);
}

const QSqlRecord& SqlQuery::Record() const
{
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
    if (!query.driver() || !query.driver()->isOpen()) // the server dropped the connection
        failure = StoreError(StoreErrorKind::Connection, failure.Message());
    // On PostgreSQL a statement stays prepared through a failed execution, while the connection
    // lasts (a rollback does not undo a PREPARE either).
    m_failed = m_database.Kind() == DatabaseKind::SQLite || failure.Kind() == StoreErrorKind::Connection;
    m_database.NoteFailure(failure.Kind());
    throw failure;
}

} // namespace qor
