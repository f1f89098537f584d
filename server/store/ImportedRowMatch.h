#pragma once

#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <optional>

namespace qor {

class Database;

// Where the stored rows of one table of a register are: the table, its key column, the column that
// names the register and the column that holds a row's folder, a row of the same table when nested.
struct RegisterRowsTable {
    QString table;
    QString key;
    QString registerColumn;
    QString placeColumn;
    bool nested = false;
};

// The stored rows of one table of a register while an imported file fills it, and those that rows
// of the file took: a row of the file takes the place of the stored row of its code, or, when it
// has none, of the stored row of its name without a code, which so keeps its id.
class TStoredRegisterRows {
public:
    TStoredRegisterRows(Database& database, RegisterRowsTable table, qint64 registerId);

    // The first stored row not taken yet with the code, or for no code the first of the name that
    // has none, one in the place (folder) given before any other; taken from now on.
    std::optional<qint64> Take(const QString& code, const QString& name, const QVariant& place);
    // A row the file wrote.
    void Took(qint64 id) { m_taken.insert(id); }
    // The stored rows that no row of the file took.
    QSet<qint64> Untaken() const;

private:
    Database& m_database;
    RegisterRowsTable m_table;
    qint64 m_registerId;
    QSet<qint64> m_taken;
};

// Runs update (binding ":id") for a stored row, else insert (binding ":register", returning the
// new key), with the values bound by name; the row's key.
qint64 UpdateOrInsertRegisterRow(Database& database, std::optional<qint64> id, qint64 registerId, const QString& update,
                                 const QString& insert, const QVariantHash& values);

// Deletes the rows of the table with these keys; in a nested table their place is cleared first,
// so rows that are each other's folders go together.
void DeleteRegisterRows(Database& database, const RegisterRowsTable& table, const QSet<qint64>& ids);

} // namespace qor
