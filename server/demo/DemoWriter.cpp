/*
 * Adds demo rows by looking first and inserting only what the lookup misses. Terms, message types
 * and unit addresses each hand a select, an insert and one shared set of bindings to the same
 * routine, which also counts the inserts. The select must find the row by values the insert has
 * stored, because it runs a second time to return the new row's key.
 */
#include "DemoWriter.h"

#include "Database.h"
#include "SqlQuery.h"

namespace qor {

namespace {

void BindNamed(SqlQuery& query, const QVariantHash& bindings)
{
    // The select and the insert share one hash but name different parts of it: EnsureTerm passes
    // four values, of which its select takes only :name.
    for (auto it = bindings.begin(); it != bindings.end(); ++it) {
        if (query.Statement().contains(QLatin1Char(':') + it.key()))
            query.Bind(it.key(), it.value());
    }
}

} // namespace

QVariant DemoWriter::Find(const QString& select, const QVariantHash& bindings)
{
    SqlQuery query(m_database, select);
    BindNamed(query, bindings);
    return query.ExecScalar();
}

QVariant DemoWriter::Ensure(const QString& select, const QString& insert, const QVariantHash& bindings)
{
    if (const QVariant found = Find(select, bindings); !found.isNull())
        return found;
    SqlQuery query(m_database, insert);
    BindNamed(query, bindings);
    query.Exec();
    // Inserts alone are counted; the UPDATE in EnsureUnitEid does not pass here and leaves the
    // total as it is.
    ++m_added;
    // The insert hands back no id, so the select is repeated to read it.
    return Find(select, bindings);
}

QVariant DemoWriter::EnsureTerm(const QString& name, const QString& description, const QString& inputType, const QString& unit)
{
    return Ensure(QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"),
                  QStringLiteral("INSERT INTO terms (term_name, description, input_type, unit) "
                                 "VALUES (:name, :description, :input, :unit)"),
                  {{QStringLiteral("name"), name},
                   {QStringLiteral("description"), description},
                   {QStringLiteral("input"), inputType},
                   {QStringLiteral("unit"), unit}});
}

void DemoWriter::EnsureAddressMessageType(const QVariant& addressId, const QString& messageType)
{
    Ensure(QStringLiteral("SELECT msg_type FROM address_message_types WHERE address_id = :address AND msg_type = :type"),
           QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:address, :type)"),
           {{QStringLiteral("address"), addressId}, {QStringLiteral("type"), messageType}});
}

void DemoWriter::EnsureUnitEid(const QVariant& unitId, const QString& eid)
{
    Ensure(QStringLiteral("SELECT unit_id FROM unit_addresses WHERE unit_id = :unit"),
           QStringLiteral("INSERT INTO unit_addresses (unit_id) VALUES (:unit)"), {{QStringLiteral("unit"), unitId}});
    // Runs for an old row as well as a new one; the condition on the empty eid keeps a number that
    // was entered before.
    SqlQuery(m_database, QStringLiteral("UPDATE unit_addresses SET eid = :eid WHERE unit_id = :unit AND eid = ''"))
        .Bind(QStringLiteral("eid"), eid)
        .Bind(QStringLiteral("unit"), unitId)
        .Exec();
}

bool DemoWriter::HasTable(const QString& table)
{
    // to_regclass gives NULL for an unknown name and follows the connection's search path, while
    // SQLite lists its tables in sqlite_master.
    const QString select = m_database.Kind() == DatabaseKind::PostgreSQL
                               ? QStringLiteral("SELECT 1 WHERE to_regclass(:table) IS NOT NULL")
                               : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :table");
    // Either select yields a row only when the table exists, so having a value at all is the
    // answer, not the 1 in it.
    return SqlQuery(m_database, select).Bind(QStringLiteral("table"), table).ExecScalar().isValid();
}

} // namespace qor
