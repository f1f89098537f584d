#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlDriver;

namespace qor {

// A statement as PostgreSQL prepares it: every placeholder (":name" or "?", outside quotes and
// comments) numbered $1, $2, ... in the order they occur, and what each number stands for
// (":name", or empty for "?"). A value bound by position fills the placeholder of that place.
struct PgStatement {
    QString text;
    QStringList parameters;
};

PgStatement ToPgStatement(const QString& statement);

// "EXECUTE <name> (<values>)", the value of each parameter in turn a literal as the driver quotes
// it (as Qt's driver runs its own prepared statements).
QString PgExecuteCommand(const QString& name, const QList<QVariant>& values, const QSqlDriver& driver);

} // namespace qor
