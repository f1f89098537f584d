/*
 * Keeps versioned data rows in two layers: the shared table data_rows has one line per row id with
 * the number of its newest version, and a module's own table has one line per version. A
 * DataRowTable checks its module's names once, builds the column lists from them and then reads
 * and writes by column position. A new row goes through AddRow and then InsertVersion; a later
 * version needs AdvanceNewest as well, since InsertVersion leaves the newest number alone. Five
 * columns of the newest version are repeated in data_rows, so that a question across modules needs
 * no module table.
 */
#include "DataRowTable.h"

#include "Error.h"
#include "SqlQuery.h"
#include "SqlValues.h"

#include <QRegularExpression>
#include <QSet>

namespace qor {

namespace {

// The common columns in DataRowColumn order, with their column types.
struct CommonColumn {
    const char* name;
    const char* type;
};
// The order is binding: values are written and read by position, and RecordNewest picks them by
// DataRowColumn index. The columns without NOT NULL are the owner and the three signature columns;
// SignVersion takes a null signed_by to mean unsigned.
constexpr CommonColumn kCommonColumns[kDataRowColumnCount] = {
    {"data_row_id", "INTEGER NOT NULL REFERENCES data_rows (data_row_id)"},
    {"version", "INTEGER NOT NULL"},
    {"patient_id", "INTEGER NOT NULL"},
    {"journal_type_id", "INTEGER NOT NULL"},
    {"unit_id", "INTEGER NOT NULL"},
    {"owned_by", "INTEGER"},
    {"data_date", "BIGINT NOT NULL"},
    {"use_time", "BOOLEAN NOT NULL"},
    {"is_private", "BOOLEAN NOT NULL"},
    {"draft", "BOOLEAN NOT NULL"},
    {"deleted", "BOOLEAN NOT NULL"},
    {"created", "BIGINT NOT NULL"},
    {"created_by", "INTEGER NOT NULL"},
    {"signed_by", "INTEGER"},
    {"signed_date", "BIGINT"},
    {"first_signed_version", "INTEGER"},
};

// Table and field names are put into the SQL text, where a bound parameter cannot stand, so they
// are limited to a letter followed by at most 59 letters, digits or underscores. The table name
// thus fits module_table, a VARCHAR(60).
bool IsPlainIdentifier(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,59}$"));
    return pattern.match(name).hasMatch();
}

// The prefix keeps module columns apart from the common ones: a field "Draft" would become m_draft
// beside draft. Lower-casing is why CheckLayout compares names without regard to case.
QString ModuleColumnName(const FieldDef& field)
{
    return QStringLiteral("m_") + field.name.toLower();
}

// A String of size 20 becomes VARCHAR(20), one of size 0 TEXT. Currency and DateTime are kept as
// whole numbers. {blob} is no SQL type but a token in braces, like {id} in DataRowHeadMigrations.
QString ModuleColumnType(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::String:
        return field.size > 0 ? QStringLiteral("VARCHAR(%1)").arg(field.size) : QStringLiteral("TEXT");
    case FieldType::Memo:
        return QStringLiteral("TEXT");
    case FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldType::Byte:
    case FieldType::SmallInt:
        return QStringLiteral("SMALLINT");
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::LargeInt:
    case FieldType::Currency:
    case FieldType::DateTime:
        return QStringLiteral("BIGINT");
    case FieldType::Float:
        return QStringLiteral("DOUBLE PRECISION");
    case FieldType::Blob:
        return QStringLiteral("{blob}");
    case FieldType::Guid:
        return QStringLiteral("VARCHAR(38)");
    }
    // Reached only by a value outside the cases above. Without a default label the compiler can
    // warn when a new field type has no case.
    return QStringLiteral("TEXT");
}

// Common columns first, then the module's fields. This must be the order of DataRowFieldDefs too,
// because ReadAll and NamedSelectList pair the two lists by index.
QStringList ColumnNames(const DataRowModule& module)
{
    QStringList names;
    for (const CommonColumn& column : kCommonColumns)
        names << QString::fromLatin1(column.name);
    for (const FieldDef& field : ModuleFields(module))
        names << ModuleColumnName(field);
    return names;
}

// Throws before any SQL is built from the module. Two fields "Note" and "note" are refused, as
// both would become the column m_note.
void CheckLayout(const DataRowModule& module)
{
    if (!IsPlainIdentifier(module.table))
        throw Exception(QStringLiteral("The data row table '%1' is not a plain identifier").arg(module.table));
    QSet<QString> names;
    for (const FieldDef& field : DataRowFieldDefs(module)) {
        if (!IsPlainIdentifier(field.name))
            throw Exception(QStringLiteral("The data row field '%1' is not a plain identifier").arg(field.name));
        if (names.contains(field.name.toLower()))
            throw Exception(QStringLiteral("The data row field '%1' is defined twice").arg(field.name));
        names.insert(field.name.toLower());
    }
}

// Columns a and b with the alias v give "v.a, v.b". The alias is needed where data_rows is joined,
// since both tables have columns such as data_row_id and unit_id.
QString Qualified(const QStringList& columns, const QString& alias)
{
    QStringList qualified;
    for (const QString& column : columns)
        qualified << alias + QLatin1Char('.') + column;
    return qualified.join(QStringLiteral(", "));
}

// The columns of the newest version that the head table repeats, named alike in both tables.
const QStringList kHeadColumns = {QStringLiteral("patient_id"), QStringLiteral("journal_type_id"), QStringLiteral("unit_id"),
                                  QStringLiteral("is_private"), QStringLiteral("deleted")};

// Copies the head columns of every row of one module table from its newest version.
void FillHeadsFrom(Database& database, const QString& moduleTable)
{
    // Here the name comes from the database and not from a module that CheckLayout has passed, so
    // it is checked again before it goes into the statement.
    if (!IsPlainIdentifier(moduleTable))
        throw Exception(QStringLiteral("The data row table '%1' is not a plain identifier").arg(moduleTable));
    // One subquery per head column, each looking up the version that newest_version names. A row
    // with no such version gets null.
    QStringList assignments;
    for (const QString& column : kHeadColumns)
        assignments << QStringLiteral("%1 = (SELECT v.%1 FROM %2 v WHERE v.data_row_id = data_rows.data_row_id "
                                      "AND v.version = data_rows.newest_version)")
                           .arg(column, moduleTable);
    // The condition on module_table matters: without it the rows of other modules would be updated
    // too, and their head columns set to null where this table has no match.
    SqlQuery(database,
             QStringLiteral("UPDATE data_rows SET %1 WHERE module_table = :table").arg(assignments.join(QStringLiteral(", "))))
        .Bind(QStringLiteral("table"), moduleTable)
        .Exec();
}

// The table names are collected first, so data_rows is not updated while the query is still
// stepping through it.
void FillHeads(Database& database)
{
    QStringList tables;
    SqlQuery query(database, QStringLiteral("SELECT DISTINCT module_table FROM data_rows"));
    query.Exec();
    while (query.Next())
        tables << query.Value(0).toString();
    for (const QString& table : tables)
        FillHeadsFrom(database, table);
}

} // namespace

// The columns added by migration 2 allow null, since existing rows have no value until FillHeads
// sets them and AddRow leaves them empty until the first version is stored.
QList<Migration> DataRowHeadMigrations()
{
    QStringList headColumns;
    for (const char* definition :
         {"patient_id INTEGER", "journal_type_id INTEGER", "unit_id INTEGER", "is_private BOOLEAN", "deleted BOOLEAN"})
        headColumns << QStringLiteral("ALTER TABLE data_rows ADD COLUMN %1").arg(QLatin1StringView(definition));
    headColumns << QStringLiteral("CREATE INDEX data_rows_by_patient ON data_rows (patient_id, journal_type_id)");
    return {{QString(kDataRowSchemaArea),
             1,
             QStringLiteral("data row ids and their newest versions"),
             {QStringLiteral("CREATE TABLE data_rows (data_row_id {id}, module_table VARCHAR(60) NOT NULL, "
                             "newest_version INTEGER NOT NULL)")},
             {}},
            {QString(kDataRowSchemaArea), 2,
             QStringLiteral("patient, journal type, unit and flags of the newest versions in the head table"), headColumns,
             FillHeads}};
}

// Answered from data_rows alone, so it covers the rows of all modules at once. The units come in
// ascending order without repeats; the list is empty when nothing matches. A row whose head
// columns are still null matches no patient and is left out.
QList<int> UnitsWithDataRows(Database& database, int patientId, int journalTypeId, bool privateOnly)
{
    SqlQuery query(database, QStringLiteral("SELECT DISTINCT unit_id FROM data_rows WHERE patient_id = :patient "
                                            "AND journal_type_id = :type AND NOT deleted%1 ORDER BY unit_id")
                                 .arg(privateOnly ? QStringLiteral(" AND is_private") : QString()));
    query.Bind(QStringLiteral("patient"), patientId).Bind(QStringLiteral("type"), journalTypeId).Exec();
    QList<int> units;
    while (query.Next())
        units << query.Value(0).toInt();
    return units;
}

// CheckLayout comes first because the texts built below contain the names unescaped. They are
// built once and reused by the reads and inserts.
DataRowTable::DataRowTable(DataRowModule module) : m_module(std::move(module))
{
    CheckLayout(m_module);
    m_fieldDefs = DataRowFieldDefs(m_module);
    const QStringList columns = ColumnNames(m_module);
    m_selectList = Qualified(columns, QStringLiteral("v"));
    QStringList placeholders;
    // One mark per column: the 16 common columns and two module fields give 18, bound by position
    // in InsertVersion.
    for (qsizetype i = 0; i < columns.size(); ++i)
        placeholders << QStringLiteral("?");
    m_insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(m_module.table, columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
}

// Each module table has a schema area of its own, so its migration numbers run independently of
// other modules.
QList<Migration> DataRowTable::TableMigrations() const
{
    QStringList definitions;
    for (const CommonColumn& column : kCommonColumns)
        definitions << QStringLiteral("%1 %2").arg(QLatin1StringView(column.name), QLatin1StringView(column.type));
    for (const FieldDef& field : m_module.fields)
        definitions << QStringLiteral("%1 %2").arg(ModuleColumnName(field), ModuleColumnType(field));
    // A version number can be stored only once per row; a second insert of the same pair fails.
    definitions << QStringLiteral("PRIMARY KEY (data_row_id, version)");
    const QString table = m_module.table;
    const QString area = QString(kDataRowSchemaArea) + QLatin1Char('.') + table;
    const QString coClass = QString::fromLatin1(m_module.coClass.name);
    QList<Migration> migrations{{area,
                                 1,
                                 QStringLiteral("the data rows of %1").arg(coClass),
                                 {QStringLiteral("CREATE TABLE %1 (%2)").arg(table, definitions.join(QStringLiteral(", "))),
                                  QStringLiteral("CREATE INDEX %1_by_patient ON %1 (patient_id, journal_type_id)").arg(table)},
                                 {}}};
    // The number follows from the position: the first list in addedFields becomes migration 2, the
    // next 3. New columns therefore belong in a new list at the end; a list put in between would
    // renumber those after it.
    for (const QList<FieldDef>& added : m_module.addedFields) {
        QStringList statements;
        for (const FieldDef& field : added)
            statements
                << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, ModuleColumnName(field), ModuleColumnType(field));
        migrations.append({area,
                           int(migrations.size()) + 1,
                           QStringLiteral("further columns of the data rows of %1").arg(coClass),
                           statements,
                           {}});
    }
    return migrations;
}

// Gives each column the name of its field, so a field "Note" is selected as "v.m_note AS Note".
// The statement that uses the list must give the module table the alias v.
QString DataRowTable::NamedSelectList() const
{
    const QStringList columns = ColumnNames(m_module);
    QStringList named;
    for (qsizetype i = 0; i < columns.size(); ++i)
        named << QStringLiteral("v.%1 AS %2").arg(columns[i], m_fieldDefs[i].name);
    return named.join(QStringLiteral(", "));
}

// The join picks the one version the head names. A row flagged deleted is still returned; the
// result is empty for an unknown id or one that has no version in this module's table.
std::optional<DataRowValues> DataRowTable::Newest(Database& database, int dataRowId) const
{
    SqlQuery query(database, QStringLiteral("SELECT %1 FROM %2 v JOIN data_rows h ON h.data_row_id = v.data_row_id "
                                            "AND h.newest_version = v.version WHERE v.data_row_id = :id")
                                 .arg(m_selectList, m_module.table));
    query.Bind(QStringLiteral("id"), dataRowId).Exec();
    QList<DataRowValues> rows = ReadAll(query);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.takeFirst());
}

// Does without the head table, so older versions can be read as well as the newest.
std::optional<DataRowValues> DataRowTable::Version(Database& database, int dataRowId, int version) const
{
    SqlQuery query(database, QStringLiteral("SELECT %1 FROM %2 v WHERE v.data_row_id = :id AND v.version = :version")
                                 .arg(m_selectList, m_module.table));
    query.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("version"), version).Exec();
    QList<DataRowValues> rows = ReadAll(query);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.takeFirst());
}

QList<DataRowValues> DataRowTable::NewestOfPatient(Database& database, int patientId, int journalTypeId, int viewerUnitId,
                                                   std::optional<int> limit, DeletedRows deleted) const
{
    // With a limit the latest data dates come first, and the higher id decides between equal
    // dates, so the cut is the same each time. Without one the rows come in ascending id order.
    const QString order = limit ? QStringLiteral("v.data_date DESC, v.data_row_id DESC LIMIT :limit")
                                : QStringLiteral("v.data_row_id");
    const QString notDeleted = deleted == DeletedRows::Left ? QStringLiteral("AND NOT v.deleted ") : QString();
    // Filters apply to the newest version only: a row that was moved to another patient no longer
    // appears under the former one. A private row is returned only when its unit is the viewer's.
    SqlQuery query(database, QStringLiteral("SELECT %1 FROM %2 v JOIN data_rows h ON h.data_row_id = v.data_row_id "
                                            "AND h.newest_version = v.version "
                                            "WHERE v.patient_id = :patient AND v.journal_type_id = :type "
                                            "%4AND (NOT v.is_private OR v.unit_id = :unit) "
                                            "ORDER BY %3")
                                 .arg(m_selectList, m_module.table, order, notDeleted));
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("unit"), viewerUnitId);
    // Bound only when the statement contains :limit.
    if (limit)
        query.Bind(QStringLiteral("limit"), *limit);
    query.Exec();
    return ReadAll(query);
}

// The head starts at newest version 1, so the first version stored must be number 1, or Newest
// would not find the row. The head must exist before that version because data_row_id refers to
// it.
int DataRowTable::AddRow(Database& database) const
{
    return SqlQuery(database, QStringLiteral("INSERT INTO data_rows (module_table, newest_version) "
                                             "VALUES (:table, 1) RETURNING data_row_id"))
        .Bind(QStringLiteral("table"), m_module.table)
        .ExecScalar()
        .toInt();
}

// The values must be complete and in column order; positions count from 0. They must also belong
// to the newest version, since the head columns are overwritten from them without comparing
// versions.
void DataRowTable::InsertVersion(Database& database, const DataRowValues& values) const
{
    SqlQuery query(database, m_insert);
    for (qsizetype i = 0; i < values.size(); ++i)
        query.Bind(int(i), SqlParameter(values[i]));
    query.Exec();
    RecordNewest(database, values);
}

// Sets the same columns as kHeadColumns; a column added to one place has to be added to the other.
void DataRowTable::RecordNewest(Database& database, const DataRowValues& values) const
{
    SqlQuery(database, QStringLiteral("UPDATE data_rows SET patient_id = :patient, journal_type_id = :type, "
                                      "unit_id = :unit, is_private = :private, deleted = :deleted WHERE data_row_id = :id"))
        .Bind(QStringLiteral("patient"), SqlParameter(values[int(DataRowColumn::PatientID)]))
        .Bind(QStringLiteral("type"), SqlParameter(values[int(DataRowColumn::JournalTypeID)]))
        .Bind(QStringLiteral("unit"), SqlParameter(values[int(DataRowColumn::UnitID)]))
        .Bind(QStringLiteral("private"), SqlParameter(values[int(DataRowColumn::Private)]))
        .Bind(QStringLiteral("deleted"), SqlParameter(values[int(DataRowColumn::Deleted)]))
        .Bind(QStringLiteral("id"), SqlParameter(values[int(DataRowColumn::DataRowID)]))
        .Exec();
}

// Moves the number only if it is still the one the caller knew. When two callers both go from 3 to
// 4, the first changes the row and the second matches none and gets false. An unknown id or a row
// of another module gives false too.
bool DataRowTable::AdvanceNewest(Database& database, int dataRowId, int from, int to) const
{
    SqlQuery query(database, QStringLiteral("UPDATE data_rows SET newest_version = :to "
                                            "WHERE data_row_id = :id AND newest_version = :from AND module_table = :table"));
    query.Bind(QStringLiteral("to"), to)
        .Bind(QStringLiteral("id"), dataRowId)
        .Bind(QStringLiteral("from"), from)
        .Bind(QStringLiteral("table"), m_module.table)
        .Exec();
    return query.RowsAffected() == 1;
}

// Writes the number over itself: nothing changes, but the update tells whether the version is
// still the newest and, inside a transaction, holds off other writers of the row until it ends.
bool DataRowTable::LockNewest(Database& database, int dataRowId, int version) const
{
    return AdvanceNewest(database, dataRowId, version, version);
}

void DataRowTable::Remove(Database& database, int dataRowId) const
{
    // The versions go before the head they refer to; the other order would break the foreign key.
    // All versions of the row are removed, not just the newest.
    SqlQuery(database, QStringLiteral("DELETE FROM %1 WHERE data_row_id = :id").arg(m_module.table))
        .Bind(QStringLiteral("id"), dataRowId)
        .Exec();
    SqlQuery(database, QStringLiteral("DELETE FROM data_rows WHERE data_row_id = :id AND module_table = :table"))
        .Bind(QStringLiteral("id"), dataRowId)
        .Bind(QStringLiteral("table"), m_module.table)
        .Exec();
}

bool DataRowTable::SignVersion(Database& database, int dataRowId, int version, int signedBy, qint64 signedAtMs) const
{
    // The condition on signed_by lets a version be signed once; a second attempt, or a version
    // that does not exist, changes nothing and gives false. Signing version 3 sets
    // first_signed_version to 3 if it was null, while an earlier 2 is kept.
    SqlQuery query(database, QStringLiteral("UPDATE %1 SET signed_by = :by, signed_date = :at, "
                                            "first_signed_version = COALESCE(first_signed_version, version) "
                                            "WHERE data_row_id = :id AND version = :version AND signed_by IS NULL")
                                 .arg(m_module.table));
    query.Bind(QStringLiteral("by"), signedBy)
        .Bind(QStringLiteral("at"), signedAtMs)
        .Bind(QStringLiteral("id"), dataRowId)
        .Bind(QStringLiteral("version"), version)
        .Exec();
    return query.RowsAffected() == 1;
}

// Expects a query already executed whose columns are those of m_selectList, because each value is
// converted by the field definition at the same position.
QList<DataRowValues> DataRowTable::ReadAll(SqlQuery& query) const
{
    QList<DataRowValues> rows;
    while (query.Next()) {
        DataRowValues values;
        values.reserve(m_fieldDefs.size());
        for (qsizetype i = 0; i < m_fieldDefs.size(); ++i)
            values << StoredFromSql(m_fieldDefs[i], query.Value(int(i)));
        rows << std::move(values);
    }
    return rows;
}

} // namespace qor
