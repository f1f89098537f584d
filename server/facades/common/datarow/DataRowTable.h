#pragma once

#include "DataRowLayout.h"
#include "Migrations.h"

#include <QList>
#include <QVariant>
#include <optional>

namespace qor {

class Database;
class SqlQuery;

// One version of a data row: a stored value (DataSetValue.h) per field of the module's layout.
using DataRowValues = QList<QVariant>;

// The shared table that numbers data rows and records each row's newest version with its
// patient, journal type, unit and private and deleted flags, whatever module holds it.
inline constexpr auto kDataRowSchemaArea = QLatin1StringView("datarow");
QList<Migration> DataRowHeadMigrations();

// The units, by id, whose rows of the patient and journal type are not deleted in their newest
// version, over every module; with privateOnly, only the rows that are private.
QList<int> UnitsWithDataRows(Database& database, int patientId, int journalTypeId, bool privateOnly);

// Where one module's versions live: a table with one row per version, keyed by data row id and
// version, the common columns first. Statements only; rights and rules are the engine's.
class DataRowTable {
public:
    // qor::Exception for a table or field name that is not a plain identifier, or a module
    // field whose name repeats another field's.
    explicit DataRowTable(DataRowModule module);

    const DataRowModule& Module() const { return m_module; }
    const QList<FieldDef>& FieldDefs() const { return m_fieldDefs; }

    // The module's table in its own area, after DataRowHeadMigrations: version 1 creates it
    // with the module's first fields, each entry of addedFields adds its columns as the next
    // version (older versions' rows hold null there).
    QList<Migration> TableMigrations() const;

    // "v.column AS Field, ..." in layout order, for queries of the versions (alias v) that read
    // into datasets with the layout's field names.
    QString NamedSelectList() const;

    std::optional<DataRowValues> Newest(Database& database, int dataRowId) const;
    std::optional<DataRowValues> Version(Database& database, int dataRowId, int version) const;
    // Whether a read of a patient's rows lists those whose newest version is deleted.
    enum class DeletedRows { Left, Listed };
    // The newest version of each row of the patient and journal type that is not deleted (unless
    // `deleted` lists them) and that the unit may see (not private, or its own), by data row id;
    // with a limit, the newest `limit` rows by data date, newest first.
    QList<DataRowValues> NewestOfPatient(Database& database, int patientId, int journalTypeId, int viewerUnitId,
                                         std::optional<int> limit, DeletedRows deleted = DeletedRows::Left) const;

    // A new data row id whose newest version is 1 (the caller inserts it).
    int AddRow(Database& database) const;
    // Inserts the version and records it in the head table as the row's newest.
    void InsertVersion(Database& database, const DataRowValues& values) const;
    // Makes `to` the newest version when `from` still is; false when it is not.
    bool AdvanceNewest(Database& database, int dataRowId, int from, int to) const;
    // Locks the row when `version` is its newest; false when it is not.
    bool LockNewest(Database& database, int dataRowId, int version) const;
    // Removes every version of the row and its entry in the head table.
    void Remove(Database& database, int dataRowId) const;
    // Signs the version unless it is signed; false when it was.
    bool SignVersion(Database& database, int dataRowId, int version, int signedBy, qint64 signedAtMs) const;

private:
    QList<DataRowValues> ReadAll(SqlQuery& query) const;
    void RecordNewest(Database& database, const DataRowValues& values) const;

    DataRowModule m_module;
    QList<FieldDef> m_fieldDefs;
    QString m_selectList; // v.column, ... in layout order
    QString m_insert;
};

} // namespace qor
