/*
 * Reads one patient's rows from several module tables as a single journal, filtered for the
 * viewing unit and user. The read first asks the head table data_rows which modules have rows for
 * the patient, then builds one statement from a part per such module and binds its positional
 * placeholders in the order the parts were written. OfPatient decodes what OfPatientCbor produces,
 * so both forms come from the same query. The module list is fixed at construction, and its table
 * names go into the SQL as text. ModuleOf uses the same head table for the opposite question, from
 * a row id to its module.
 */
#include "JournalRows.h"

#include "DataRowTable.h"
#include "DataSet.h"
#include "JournalFacade.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor {

namespace {

// One module's versions of the patient's rows: its module id, the patient and the lowest row id
// are its placeholders.
QString ModulePart(const QString& table)
{
    // A bare placeholder in a select list has no column to take its type from, so the cast makes
    // module_id an integer in each part of the union. The id comparison is strict: the row
    // afterDataRowId itself is not returned.
    return QStringLiteral("SELECT v.data_date, v.owned_by, v.signed_by, v.signed_date, v.unit_id, v.data_row_id, "
                          "v.version, CAST(? AS INTEGER) AS module_id, v.deleted, v.journal_type_id, "
                          "v.first_signed_version, v.draft, v.use_time, v.is_private FROM %1 v "
                          "WHERE v.patient_id = ? AND v.data_row_id > ?")
        .arg(table);
}

// The modules' parts joined once to the newest versions, the viewer's access, cache and the
// names: the planner then plans small parts and one join instead of every join in every part.
// Placeholders after the parts': the unit, the user, the unit.
QString JournalStatement(const QStringList& parts)
{
    // The inner join on newest_version leaves one version per row, and the one on
    // journal_type_access drops types the unit cannot read. The cache is a left join, so a row
    // without a rendering still appears, with a null Data. Matching c.version as well means a
    // rendering of version 1 stops showing once version 2 is the newest.
    return QStringLiteral("SELECT v.data_date AS DataDate, v.owned_by AS OwnedBy, v.signed_by AS SignedBy, "
                          "v.signed_date AS SignedDate, v.unit_id AS UnitID, v.data_row_id AS DataRowID, v.version AS Version, "
                          "v.module_id AS ModuleID, v.deleted AS Deleted, v.journal_type_id AS JournalTypeID, c.data AS Data, "
                          "v.first_signed_version AS FirstSignedVersion, v.draft AS Draft, v.use_time AS UseTime, "
                          "v.is_private AS Private, u.name AS UnitName, d.name AS OwnedByName, d.title AS OwnedByTitle "
                          "FROM (%1) v JOIN data_rows h ON h.data_row_id = v.data_row_id AND h.newest_version = v.version "
                          "JOIN journal_type_access a ON a.journal_type_id = v.journal_type_id AND a.unit_id = ? "
                          "AND a.access_level >= 1 "
                          "LEFT JOIN journal_data_cache c ON c.data_row_id = v.data_row_id AND c.version = v.version "
                          "AND c.user_id = ? "
                          "LEFT JOIN units u ON u.unit_id = v.unit_id LEFT JOIN user_data d ON d.user_data_id = v.owned_by "
                          "WHERE (NOT v.is_private OR v.unit_id = ?) ORDER BY DataRowID")
        .arg(parts.join(QStringLiteral(" UNION ALL ")));
}

} // namespace

JournalRows::JournalRows(QList<DataRowModule> modules) : m_modules(std::move(modules))
{
    // Table names cannot be bound as parameters and are pasted into the statement by ModulePart,
    // so a bad one has to be refused here, before a query is built.
    for (const DataRowModule& module : m_modules)
        DataRowTable{module}; // checks the table name
}

const QList<FieldDef>& JournalRows::JournalFields()
{
    // Listed in the same order as the select list in JournalStatement; a new column belongs in
    // both places.
    static const QList<FieldDef> fields = {
        DateTimeField(JournalFacade::Fields::kDataDate),
        IntegerField(JournalFacade::Fields::kOwnedBy),
        IntegerField(JournalFacade::Fields::kSignedBy),
        DateTimeField(JournalFacade::Fields::kSignedDate),
        IntegerField(JournalFacade::Fields::kUnitID),
        IntegerField(JournalFacade::Fields::kDataRowID),
        IntegerField(JournalFacade::Fields::kVersion),
        IntegerField(JournalFacade::Fields::kModuleID),
        BooleanField(JournalFacade::Fields::kDeleted),
        IntegerField(JournalFacade::Fields::kJournalTypeID),
        BlobField(JournalFacade::Fields::kData),
        IntegerField(JournalFacade::Fields::kFirstSignedVersion),
        BooleanField(JournalFacade::Fields::kDraft),
        BooleanField(JournalFacade::Fields::kUseTime),
        BooleanField(JournalFacade::Fields::kPrivate),
        TextField(JournalFacade::Fields::kUnitName, 200),
        TextField(JournalFacade::Fields::kOwnedByName, 200),
        TextField(JournalFacade::Fields::kOwnedByTitle, 100),
    };
    return fields;
}

std::unique_ptr<DataSet> JournalRows::OfPatient(Database& database, const Session& viewer, int patientId,
                                                int afterDataRowId) const
{
    return DataSet::FromCbor(OfPatientCbor(database, viewer, patientId, afterDataRowId));
}

QByteArray JournalRows::OfPatientCbor(Database& database, const Session& viewer, int patientId, int afterDataRowId) const
{
    const QList<DataRowModule> modules = ModulesWithRows(database, patientId, afterDataRowId);
    if (modules.isEmpty()) {
        // With no parts the FROM clause would be an empty pair of parentheses, which is not valid
        // SQL. The reply is built by hand instead, with the same fields and no records.
        DataSet empty;
        for (const FieldDef& def : JournalFields())
            empty.AddFieldDef(def);
        return empty.ToCbor(MarshalOptions::AllRecords);
    }
    QStringList parts;
    for (const DataRowModule& module : modules)
        parts << ModulePart(module.table);
    SqlQuery query(database, JournalStatement(parts));
    int position = 0;
    // Must walk the modules in the order their parts were added, as the placeholders are known by
    // position alone. With modules 3 and 7, patient 4711 and afterDataRowId 0, positions 0 to 5
    // take 3, 4711, 0, 7, 4711, 0 and the viewer's values follow at 6 to 8.
    for (const DataRowModule& module : modules) {
        for (int value : {module.moduleId, patientId, afterDataRowId})
            query.Bind(position++, value);
    }
    for (int value : {viewer.unitId, viewer.userId, viewer.unitId})
        query.Bind(position++, value);
    return ExecToDataSetCbor(query, JournalFields());
}

// The modules whose tables hold rows of the patient above afterDataRowId, from the head table, so
// that the journal's query reads those tables alone.
QList<DataRowModule> JournalRows::ModulesWithRows(Database& database, int patientId, int afterDataRowId) const
{
    SqlQuery query(database, QStringLiteral("SELECT DISTINCT module_table FROM data_rows WHERE patient_id = :patient "
                                            "AND data_row_id > :after"));
    query.Bind(QStringLiteral("patient"), patientId).Bind(QStringLiteral("after"), afterDataRowId).Exec();
    QSet<QString> tables;
    while (query.Next())
        tables.insert(query.Value(0).toString());
    QList<DataRowModule> modules;
    // Filters the configured list rather than turning table names into modules, so the configured
    // order is kept and a table that no listed module owns is ignored.
    for (const DataRowModule& module : m_modules) {
        if (tables.contains(module.table))
            modules << module;
    }
    return modules;
}

// Compares table names and not module ids, since two modules may share one client id. No viewer is
// involved: the answer tells where a row lives, not who may read it.
std::optional<DataRowModule> JournalRows::ModuleOf(Database& database, int dataRowId) const
{
    const QString table = SqlQuery(database, QStringLiteral("SELECT module_table FROM data_rows WHERE data_row_id = :id"))
                              .Bind(QStringLiteral("id"), dataRowId)
                              .ExecScalar()
                              .toString();
    for (const DataRowModule& module : m_modules) {
        if (module.table == table)
            return module;
    }
    return std::nullopt;
}

} // namespace qor
