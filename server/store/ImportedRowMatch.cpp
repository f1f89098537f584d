#include "ImportedRowMatch.h"

#include "SqlQuery.h"

#include <QStringList>

namespace qor {

TStoredRegisterRows::TStoredRegisterRows(Database& database, RegisterRowsTable table, qint64 registerId)
    : m_database(database), m_table(std::move(table)), m_registerId(registerId)
{
}

std::optional<qint64> TStoredRegisterRows::Take(const QString& code, const QString& name, const QVariant& place)
{
    const QString match = code.isEmpty() ? QStringLiteral("COALESCE(code, '') = '' AND name = :text")
                                         : QStringLiteral("code = :text");
    SqlQuery query(m_database, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :register AND %4 "
                                              "ORDER BY CASE WHEN COALESCE(%5, 0) = :place THEN 0 ELSE 1 END, %1")
                                   .arg(m_table.key, m_table.table, m_table.registerColumn, match, m_table.placeColumn));
    query.Bind(QStringLiteral("register"), m_registerId)
        .Bind(QStringLiteral("text"), code.isEmpty() ? name : code)
        .Bind(QStringLiteral("place"), place.isNull() ? 0 : place.toLongLong())
        .Exec();
    while (query.Next()) {
        const qint64 id = query.Value(0).toLongLong();
        if (!m_taken.contains(id)) {
            m_taken.insert(id);
            return id;
        }
    }
    return std::nullopt;
}

QSet<qint64> TStoredRegisterRows::Untaken() const
{
    SqlQuery query(
        m_database,
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :register").arg(m_table.key, m_table.table, m_table.registerColumn));
    query.Bind(QStringLiteral("register"), m_registerId).Exec();
    QSet<qint64> untaken;
    while (query.Next())
        if (!m_taken.contains(query.Value(0).toLongLong()))
            untaken.insert(query.Value(0).toLongLong());
    return untaken;
}

qint64 UpdateOrInsertRegisterRow(Database& database, std::optional<qint64> id, qint64 registerId, const QString& update,
                                 const QString& insert, const QVariantHash& values)
{
    SqlQuery query(database, id ? update : insert);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        query.Bind(value.key(), value.value());
    if (id) {
        query.Bind(QStringLiteral("id"), *id).Exec();
        return *id;
    }
    return query.Bind(QStringLiteral("register"), registerId).ExecScalar().toLongLong();
}

void DeleteRegisterRows(Database& database, const RegisterRowsTable& table, const QSet<qint64>& ids)
{
    QStringList statements = {QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(table.table, table.key)};
    if (table.nested)
        statements.prepend(
            QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %3 = :id").arg(table.table, table.placeColumn, table.key));
    for (const QString& statement : statements) {
        SqlQuery query(database, statement);
        for (const qint64 id : ids)
            query.Bind(QStringLiteral("id"), id).Exec();
    }
}

} // namespace qor
