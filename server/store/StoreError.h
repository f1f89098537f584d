#pragma once

#include "DatabaseKind.h"
#include "Error.h"

#include <QString>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QSqlError;
QT_END_NAMESPACE

namespace qor {

// What went wrong, so that callers can map a store error to an answer of their own.
enum class StoreErrorKind {
    Unique,        // a unique or primary-key constraint refused the row
    Constraint,    // another constraint refused it: not null, foreign key, check
    Connection,    // the database cannot be reached, refused the login or dropped the connection
    Concurrency,   // the row was changed or deleted by another user since it was read
    SchemaVersion, // the database schema is newer than this program
    Other,
};

// Raised by the store. Messages name statements, tables and columns, never values: values may
// hold patient data.
class StoreError : public Exception {
public:
    StoreError(StoreErrorKind kind, QString message);

    StoreErrorKind Kind() const noexcept { return m_kind; }

private:
    StoreErrorKind m_kind;
};

// An optimistic check found the row changed or deleted by another user.
class ConcurrencyError : public StoreError {
public:
    explicit ConcurrencyError(QString message);
};

// Whether PostgreSQL refused a statement because it ended the connection's session (shut down,
// restarted, crashed: SQLSTATE 57P01 to 57P05) or the connection failed (class 08): the
// session's open work, and a statement outside a transaction, did not commit.
bool EndedSessionError(DatabaseKind kind, const QSqlError& error);

// The error of a failed driver call: `context` says what was attempted, the driver's primary
// message follows without the parts that can quote values.
StoreError SqlStoreError(DatabaseKind kind, const QSqlError& error, const QString& context);

} // namespace qor
