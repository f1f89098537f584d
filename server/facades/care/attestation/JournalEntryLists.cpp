/*
 * Lists journal entries from the separate tables of all data-row modules as one data set. Read has
 * ModulePart build one SELECT per module, with the caller's condition in each, joins them with
 * UNION ALL and returns the rows under the fields of EntryFields. The heads in data_rows tell
 * which version is newest and which table holds it; ModuleOfRow uses that table name to get from a
 * row back to its module.
 */
#include "JournalEntryLists.h"

#include "AttestationFacade.h"
#include "CallContext.h"
#include "DataSetTypes.h"
#include "DraftFacade.h"
#include "Error.h"
#include "LayoutRows.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QRegularExpression>
#include <QStringList>

namespace qor {

namespace {

using namespace AttestationFacade::Fields;
using namespace DraftFacade::Fields;

FieldDef SmallIntField(const QString& name)
{
    return {name, FieldType::SmallInt};
}

// Names the same columns in the same order as the SELECT in ModulePart, the three draft fields
// last in both, so the two change together.
QList<FieldDef> EntryFields(bool withDraftFields)
{
    QList<FieldDef> fields{IntegerField(kDataRowID),          SmallIntField(kVersion),      IntegerField(kModuleID),
                           IntegerField(kPatientID),          TextField(kPatientName, 100), DateTimeField(kBirthDate),
                           TextField(kCodeNumberType, 10),    TextField(kCodeNumber, 40),   IntegerField(kJournalTypeID),
                           TextField(kJournalTypeName, 200),  DateTimeField(kDataDate),     DateTimeField(kCreated),
                           IntegerField(kCreatedBy),          IntegerField(kOwnedBy),       IntegerField(kSignedBy),
                           SmallIntField(kFirstSignedVersion)};
    if (withDraftFields)
        fields << IntegerField(kUnitID) << BooleanField(kDraft) << BooleanField(kUseTime);
    return fields;
}

// A table name can't be a bound parameter and goes into the SQL as text. One letter and at most 59
// letters, digits or underscores pass: entry_note_rows does, a name with a space or quote does
// not.
bool IsPlainTable(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,59}$"));
    return pattern.match(name).hasMatch();
}

// One module's part of the union; the table and the module id come from the module's
// description, never from a caller.
QString ModulePart(const DataRowModule& module, const QString& condition, bool withDraftFields)
{
    if (!IsPlainTable(module.table))
        throw Exception(QStringLiteral("The data row table '%1' is not a plain identifier").arg(module.table));
    // The last arg call fills %3, %4 and %5 in one pass, so a percent sign in the condition is not
    // taken for a placeholder. The inner joins drop entries whose casebook type is not readable,
    // while the left joins keep an entry without a patient or user data row and leave those
    // columns null.
    return QStringLiteral("SELECT v.data_row_id AS DataRowID, v.version AS Version, %2 AS ModuleID, v.patient_id AS PatientID, "
                          "pt.name AS PatientName, pt.birth_date AS BirthDate, pt.code_number_type AS CodeNumberType, "
                          "pt.code_number AS CodeNumber, v.journal_type_id AS JournalTypeID, t.name AS JournalTypeName, "
                          "v.data_date AS DataDate, v.created AS Created, v.created_by AS CreatedBy, v.owned_by AS OwnedBy, "
                          "v.signed_by AS SignedBy, v.first_signed_version AS FirstSignedVersion%3 "
                          "FROM data_rows d JOIN %1 v ON v.data_row_id = d.data_row_id AND v.version = d.newest_version "
                          "JOIN journal_types t ON t.journal_type_id = v.journal_type_id "
                          "JOIN journal_type_access a ON a.unit_id = :viewer AND a.journal_type_id = v.journal_type_id "
                          "AND %5 >= 1 "
                          "LEFT JOIN patients pt ON pt.patient_id = v.patient_id "
                          "LEFT JOIN user_data ou ON ou.user_data_id = v.owned_by "
                          "LEFT JOIN user_data cu ON cu.user_data_id = v.created_by "
                          "WHERE d.module_table = '%1' AND NOT v.deleted AND (NOT v.is_private OR v.unit_id = :viewer) AND (%4)")
        .arg(module.table)
        .arg(module.moduleId)
        .arg(withDraftFields ? QStringLiteral(", v.unit_id AS UnitID, v.draft AS Draft, v.use_time AS UseTime") : QString(),
             condition, UserJournalTypeAccessSql(QStringLiteral("a"), QStringLiteral(":reader")));
}

} // namespace

JournalEntryLists::JournalEntryLists(QList<DataRowModule> modules) : m_modules(std::move(modules)) {}

std::unique_ptr<DataSet> JournalEntryLists::Read(CallContext& context, const QString& condition,
                                                 const std::function<void(SqlQuery&)>& bind, bool withDraftFields) const
{
    const QList<FieldDef> fields = EntryFields(withDraftFields);
    const int viewer = context.ScopeUnitId();
    // Without modules there is no SELECT to put before the ORDER BY, so the empty result is made
    // here with the usual fields.
    if (m_modules.isEmpty())
        return LayoutRowsToDataSet(fields, {});
    QStringList parts;
    for (const DataRowModule& module : m_modules)
        parts << ModulePart(module, condition, withDraftFields);
    // The ORDER BY sorts the whole union by its column aliases; the row id settles the order of
    // entries with the same date.
    SqlQuery query(context.Db(),
                   parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY DataDate DESC, DataRowID DESC"));
    // Both names occur in every part but are bound once, so the condition's own parameters need
    // other names.
    query.Bind(QStringLiteral("viewer"), viewer).Bind(QStringLiteral("reader"), context.CurrentSession().userId);
    bind(query);
    return ExecToDataSet(query, fields);
}

// Reads the row's head only and checks no rights. The pointer goes into m_modules and is valid no
// longer than this object.
const DataRowModule* JournalEntryLists::ModuleOfRow(CallContext& context, int dataRowId) const
{
    const QString table = SqlQuery(context.Db(), QStringLiteral("SELECT module_table FROM data_rows WHERE data_row_id = :id"))
                              .Bind(QStringLiteral("id"), dataRowId)
                              .ExecScalar()
                              .toString();
    for (const DataRowModule& module : m_modules)
        if (module.table == table)
            return &module;
    return nullptr;
}

} // namespace qor
