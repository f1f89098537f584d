#include "StoreError.h"

#include <QRegularExpression>
#include <QSqlError>

namespace qor {

namespace {

// SQLite result codes; the driver reports extended codes, whose low byte is the primary one.
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteConstraint = 19;
constexpr int kSqliteNotADatabase = 26;
constexpr int kSqliteConstraintPrimaryKey = 1555;
constexpr int kSqliteConstraintUnique = 2067;

// By code alone: the driver reports failed statements as connection errors too.
StoreErrorKind SqliteKind(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    if (!ok)
        return StoreErrorKind::Other;
    if (code == kSqliteConstraintUnique || code == kSqliteConstraintPrimaryKey)
        return StoreErrorKind::Unique;
    switch (code & 0xff) {
    case kSqliteConstraint:
        return StoreErrorKind::Constraint;
    case kSqliteCantOpen:
    case kSqliteNotADatabase:
        return StoreErrorKind::Connection;
    default:
        return StoreErrorKind::Other;
    }
}

// By SQLSTATE: class 23 integrity violations; 08 connection exceptions, 28 invalid
// authorisation, 57P the server shutting down or refusing connections, 3D000 no such database.
StoreErrorKind PostgresKind(const QSqlError& error)
{
    const QString state = error.nativeErrorCode();
    if (state == u"23505")
        return StoreErrorKind::Unique;
    if (state.startsWith(u"23"))
        return StoreErrorKind::Constraint;
    if (state.startsWith(u"08") || state.startsWith(u"28") || state.startsWith(u"57P") || state == u"3D000")
        return StoreErrorKind::Connection;
    if (state.isEmpty() && error.type() == QSqlError::ConnectionError)
        return StoreErrorKind::Connection;
    return StoreErrorKind::Other;
}

// The first line only: PostgreSQL's DETAIL lines quote the key or the whole failing row. Its
// data exceptions (class 22) quote the offending value in the first line as well.
QString PrimaryMessage(DatabaseKind kind, const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    text = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    static const QRegularExpression severity(QStringLiteral("^(ERROR|FATAL|PANIC):\\s+"));
    text.remove(severity);
    if (kind == DatabaseKind::PostgreSQL && error.nativeErrorCode().startsWith(u"22")) {
        static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
        text.replace(quoted, QStringLiteral("\"...\""));
    }
    return text;
}

} // namespace

StoreError::StoreError(StoreErrorKind kind, QString message) : Exception(std::move(message)), m_kind(kind) {}

ConcurrencyError::ConcurrencyError(QString message) : StoreError(StoreErrorKind::Concurrency, std::move(message)) {}

bool EndedSessionError(DatabaseKind kind, const QSqlError& error)
{
    const QString state = error.nativeErrorCode();
    return kind == DatabaseKind::PostgreSQL && (state.startsWith(u"57P0") || state.startsWith(u"08"));
}

StoreError SqlStoreError(DatabaseKind kind, const QSqlError& error, const QString& context)
{
    const StoreErrorKind errorKind = kind == DatabaseKind::SQLite ? SqliteKind(error) : PostgresKind(error);
    QString message = QStringLiteral("%1: %2").arg(context, PrimaryMessage(kind, error));
    if (!error.nativeErrorCode().isEmpty())
        message += QStringLiteral(" (code %1)").arg(error.nativeErrorCode());
    return StoreError(errorKind, message);
}

} // namespace qor
