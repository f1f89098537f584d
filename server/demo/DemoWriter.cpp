#include "DemoWriter.h"

#include "Database.h"
#include "SqlQuery.h"

namespace qor {

namespace {

void BindNamed(SqlQuery& query, const QVariantHash& bindings)
{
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
    ++m_added;
    return Find(select, bindings);
}

QVariant DemoWriter::EnsureTerm(const QString& name, const QString& description, const QString& inputType,
                               const QString& unit)
{
    return Ensure(QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"),
                  QStringLiteral("INSERT INTO terms (term_name, description, input_type, unit) "
                                 "VALUES (:name, :description, :input, :unit)"),
                  {{QStringLiteral("name"), name},
                   {QStringLiteral("description"), description},
                   {QStringLiteral("input"), inputType},
                   {QStringLiteral("unit"), unit}});
}

bool DemoWriter::HasTable(const QString& table)
{
    const QString select = m_database.Kind() == DatabaseKind::PostgreSQL
                               ? QStringLiteral("SELECT 1 WHERE to_regclass(:table) IS NOT NULL")
                               : QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :table");
    return SqlQuery(m_database, select).Bind(QStringLiteral("table"), table).ExecScalar().isValid();
}

} // namespace qor
