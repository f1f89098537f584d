#pragma once

#include <QString>
#include <QVariant>
#include <QVariantHash>

namespace qor {

// A demo table's text, written in UTF-8 in the source.
inline QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

class Database;

// Writes demo rows that are not there yet, so a second run adds nothing. Bindings are passed by
// name; a statement takes the ones it names.
class DemoWriter {
public:
    explicit DemoWriter(Database& database) : m_database(database) {}

    // The first column of the select's first row; null without one.
    QVariant Find(const QString& select, const QVariantHash& bindings);
    // Inserts unless the select finds a row; returns the id the select then finds.
    QVariant Ensure(const QString& select, const QString& insert, const QVariantHash& bindings);

    // The id of the term of that name in the shared term table, added when missing. inputType:
    // how a value is typed ("T" text, "V" a value of a choice, ...); empty for a listed term.
    QVariant EnsureTerm(const QString& name, const QString& description = QString(), const QString& inputType = QString(),
                        const QString& unit = QString());

    // The address takes messages of the type.
    void EnsureAddressMessageType(const QVariant& addressId, const QString& messageType);
    // The unit's location number, kept where the unit has one.
    void EnsureUnitEid(const QVariant& unitId, const QString& eid);

    // Whether the database's schema (the connection's own, on PostgreSQL) has the table, so that a
    // demo can leave out what needs an area the installation lacks.
    bool HasTable(const QString& table);

    // Rows inserted so far.
    int Added() const { return m_added; }

private:
    Database& m_database;
    int m_added = 0;
};

} // namespace qor
