#include "Database.h"

#include "SqlQuery.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <unordered_map>
#include <mutex>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace qor {

namespace {

constexpr int kBusyTimeoutMs = 10000;
constexpr std::chrono::seconds kCheckpointInterval{1};

std::atomic<quint64> s_nextSerial{1};

// SQLite counts its memory under one lock of the process unless told otherwise, so that every
// connection's allocations wait for each other's. It can be told only before its first use.
void StopSqliteMemoryCount()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

} // namespace

// The connections of one Database. Its threads share it, so that whichever ends first, the
// thread or the Database, closes the thread's connection.
struct ConnectionRegistry {
    std::mutex opening; // SQLite files: one connection at a time sets up the file
    std::mutex mutex;
    QSet<QString> names;
    // Prepared statements not in use, by connection and text. Here rather than with the thread,
    // so that they go before their connection, whichever ends first.
    // Standard maps: a QHash would copy its statements when it detaches.
    std::unordered_map<QString, std::unordered_map<QString, PreparedStatement>> idleStatements;
    std::atomic<int> nextConnection{1};
    std::atomic<quint64> nextStatement{1};

    std::optional<PreparedStatement> TakeStatement(const QString& connection, const QString& statement)
    {
        std::lock_guard lock(mutex);
        const auto statements = idleStatements.find(connection);
        if (statements == idleStatements.end())
            return std::nullopt;
        const auto found = statements->second.find(statement);
        if (found == statements->second.end())
            return std::nullopt;
        std::optional<PreparedStatement> prepared(std::move(found->second));
        statements->second.erase(found);
        return prepared;
    }

    void KeepStatement(const QString& connection, const QString& statement, PreparedStatement prepared)
    {
        std::lock_guard lock(mutex);
        if (!names.contains(connection))
            return;
        idleStatements[connection].try_emplace(statement, std::move(prepared));
    }

    void ForgetStatements(const QString& connection)
    {
        std::lock_guard lock(mutex);
        idleStatements.erase(connection);
    }

    void Add(const QString& name)
    {
        std::lock_guard lock(mutex);
        names.insert(name);
    }

    void Remove(const QString& name)
    {
        std::lock_guard lock(mutex);
        idleStatements.erase(name);
        if (names.remove(name))
            QSqlDatabase::removeDatabase(name);
    }

    void RemoveAll()
    {
        std::lock_guard lock(mutex);
        idleStatements.clear();
        for (const QString& name : std::as_const(names))
            QSqlDatabase::removeDatabase(name);
        names.clear();
    }
};

// The per-thread state of every Database this thread used.
class ThreadConnections {
public:
    ThreadConnections() = default;
    ThreadConnections(const ThreadConnections&) = delete;
    ThreadConnections& operator=(const ThreadConnections&) = delete;

    ~ThreadConnections()
    {
        for (const Entry& entry : m_entries) {
            if (const auto registry = entry.registry.lock())
                registry->Remove(entry.state.connectionName);
        }
    }

    Database::ThreadState* Find(quint64 serial)
    {
        for (Entry& entry : m_entries) {
            if (entry.serial == serial)
                return &entry.state;
        }
        return nullptr;
    }

    Database::ThreadState& Add(quint64 serial, const std::shared_ptr<ConnectionRegistry>& registry, QString name)
    {
        m_entries.remove_if([](const Entry& entry) { return entry.registry.expired(); });
        Database::ThreadState state;
        state.connectionName = std::move(name);
        m_entries.push_back({serial, registry, std::move(state)});
        return m_entries.back().state;
    }

private:
    struct Entry {
        quint64 serial;
        std::weak_ptr<ConnectionRegistry> registry;
        Database::ThreadState state;
    };
    std::list<Entry> m_entries; // a list: states are handed out by reference
};

namespace {
thread_local ThreadConnections t_connections;

// A new SQLite file is made readable by its owner alone before SQLite opens it; SQLite gives its
// journal and write-ahead files the database file's mode. An existing file keeps its mode, and a
// file that cannot be made here is left to SQLite's open to report.
void CreatePrivateFileIfMissing(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}
} // namespace

Database::Database(const QString& url)
    : m_url(ParseDatabaseUrl(url)), m_displayUrl(RedactedUrl(url)), m_serial(s_nextSerial++),
      m_registry(std::make_shared<ConnectionRegistry>())
{
    if (m_url.kind == DatabaseKind::SQLite)
        StopSqliteMemoryCount();
    if (m_url.kind == DatabaseKind::SQLite && !m_url.memory)
        CreatePrivateFileIfMissing(m_url.path);
    if (!m_url.memory)
        return;
    m_memoryUri = QStringLiteral("file:/qor-memory-%1-%2?vfs=memdb").arg(QCoreApplication::applicationPid()).arg(m_serial);
    try {
        // The memory lives while a connection to it is open: this one keeps it for our lifetime.
        QSqlDatabase keeper = QSqlDatabase::database(AddConnection(), false);
        Open(keeper);
    } catch (...) {
        m_registry->RemoveAll();
        throw;
    }
}

Database::~Database()
{
    if (m_checkpoints.joinable()) {
        m_checkpoints.request_stop();
        m_checkpoints.join();
    }
    m_registry->RemoveAll();
}

void Database::CheckpointInBackground()
{
    if (Kind() != DatabaseKind::SQLite || m_url.memory || m_checkpointing.exchange(true))
        return;
    m_checkpoints = std::jthread([this](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        for (;;) {
            stopped.wait_for(lock, stop, kCheckpointInterval, [] { return false; });
            if (stop.stop_requested())
                return;
            try {
                // Passive: it copies what no reader still needs and waits for nobody.
                SqlQuery(*this, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")).Exec();
            } catch (const StoreError&) {
                // The next round tries again.
            }
        }
    });
}

QSqlDatabase Database::Connection()
{
    ThreadState& state = State();
    QSqlDatabase connection = QSqlDatabase::database(state.connectionName, false);
    if (!connection.isOpen() && (!state.inTransaction || !state.pendingBegin.isEmpty())) {
        m_registry->ForgetStatements(state.connectionName);
        state.commitDeferred = false;
        Open(connection);
    }
    return connection;
}

std::optional<PreparedStatement> Database::TakePreparedStatement(const QString& statement)
{
    return m_registry->TakeStatement(State().connectionName, statement);
}

void Database::KeepPreparedStatement(const QString& statement, PreparedStatement prepared)
{
    prepared.query.finish();
    m_registry->KeepStatement(State().connectionName, statement, std::move(prepared));
}

QString Database::NewStatementName()
{
    return QStringLiteral("qor_%1").arg(m_registry->nextStatement++);
}

QString Database::PendingBegin() const
{
    const ThreadState* state = FindState();
    return state ? state->pendingBegin : QString();
}

void Database::SetPendingBegin(QString begin)
{
    State().pendingBegin = std::move(begin);
}

void Database::CheckInTransaction(TransactionCheck check)
{
    ThreadState* state = FindState();
    if (!state || !state->inTransaction || state->pendingCheck)
        throw StoreError(StoreErrorKind::Other, QStringLiteral("A check needs a transaction of this thread without one"));
    if (state->pendingBegin.isEmpty())
        SqlQuery::RunCheck(*this, check);
    else
        state->pendingCheck = std::move(check);
}

const std::optional<TransactionCheck>& Database::PendingCheck() const
{
    static const std::optional<TransactionCheck> none;
    const ThreadState* state = FindState();
    return state ? state->pendingCheck : none;
}

void Database::ClearPendingCheck()
{
    State().pendingCheck.reset();
}

bool Database::OutsideTransaction() const
{
    const ThreadState* state = FindState();
    return !state || (!state->inTransaction && !state->inWriteGroup);
}

void Database::DropConnection()
{
    ThreadState& state = State();
    m_registry->ForgetStatements(state.connectionName);
    state.commitDeferred = false;
    QSqlDatabase::database(state.connectionName, false).close();
}

void Database::DeferReadCommits()
{
    if (Kind() == DatabaseKind::PostgreSQL)
        State().defersReadCommits = true;
}

void Database::EndDeferredCommit()
{
    ThreadState* state = FindState();
    if (!state || !state->commitDeferred)
        return;
    state->commitDeferred = false;
    QSqlQuery commit(QSqlDatabase::database(state->connectionName, false));
    if (!commit.exec(QStringLiteral("COMMIT")))
        DropConnection();
}

bool Database::DefersReadCommits() const
{
    const ThreadState* state = FindState();
    return state && state->defersReadCommits;
}

void Database::DeferCommit()
{
    State().commitDeferred = true;
}

QString Database::DeferredCommit() const
{
    const ThreadState* state = FindState();
    return state && state->commitDeferred ? QStringLiteral("COMMIT") : QString();
}

void Database::ClearDeferredCommit()
{
    State().commitDeferred = false;
}

bool Database::InTransaction() const
{
    const ThreadState* state = FindState();
    return state && state->inTransaction;
}

std::optional<StoreErrorKind> Database::TransactionFailure() const
{
    const ThreadState* state = FindState();
    return state && state->inTransaction ? state->failure : std::nullopt;
}

void Database::NoteFailure(StoreErrorKind kind)
{
    ThreadState* state = FindState();
    if (state && state->inTransaction && !state->failure)
        state->failure = kind;
}

Database::ThreadState& Database::State()
{
    if (ThreadState* state = FindState())
        return *state;
    return t_connections.Add(m_serial, m_registry, AddConnection());
}

Database::ThreadState* Database::FindState() const
{
    return t_connections.Find(m_serial);
}

QString Database::AddConnection()
{
    const QString name = QStringLiteral("qor-store-%1-%2").arg(m_serial).arg(m_registry->nextConnection++);
    {
        const bool sqlite = m_url.kind == DatabaseKind::SQLite;
        QSqlDatabase connection = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
        if (sqlite) {
            QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
            if (m_url.memory)
                options += QStringLiteral(";QSQLITE_OPEN_URI");
            connection.setDatabaseName(m_url.memory ? m_memoryUri : m_url.path);
            connection.setConnectOptions(options);
        } else {
            connection.setHostName(m_url.host);
            connection.setPort(m_url.port);
            connection.setUserName(m_url.user);
            connection.setPassword(m_url.password);
            connection.setDatabaseName(m_url.database);
            connection.setConnectOptions(m_url.options.join(QLatin1Char(';')));
        }
    }
    m_registry->Add(name);
    return name;
}

void Database::Open(QSqlDatabase& connection) const
{
    std::unique_lock<std::mutex> opening;
    if (Kind() == DatabaseKind::SQLite)
        opening = std::unique_lock(m_registry->opening);
    connection.close(); // what a dropped connection left behind
    if (!connection.open()) {
        const StoreError error = SqlStoreError(Kind(), connection.lastError(),
                                               QStringLiteral("Cannot open %1").arg(m_displayUrl));
        throw StoreError(StoreErrorKind::Connection, error.Message());
    }
    try {
        Configure(connection);
    } catch (...) {
        connection.close();
        throw;
    }
}

void Database::Configure(QSqlDatabase& connection) const
{
    const auto run = [&](const QString& statement) {
        QSqlQuery query(connection);
        if (!query.exec(statement))
            throw SqlStoreError(Kind(), query.lastError(), QStringLiteral("Cannot set up a connection to %1").arg(m_displayUrl));
        return query.next() ? query.value(0) : QVariant();
    };
    if (Kind() == DatabaseKind::PostgreSQL) {
        run(QStringLiteral("SET client_min_messages TO WARNING"));
        return;
    }
    // The journal mode belongs to the file, and switching it needs the file to itself, which
    // another connection in a transaction denies at once: only a new file is switched.
    if (!m_url.memory && run(QStringLiteral("PRAGMA journal_mode")).toString() != u"wal")
        run(QStringLiteral("PRAGMA journal_mode = WAL"));
    if (m_checkpointing)
        run(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    run(QStringLiteral("PRAGMA synchronous = FULL"));
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
}

} // namespace qor
