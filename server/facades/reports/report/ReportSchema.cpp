/*
 * Describes the three editable report tables and builds the area's first migration. Each
 * description is used for creating the table, for selecting from it and for checking and saving
 * its rows, so one change here reaches all of these. The descriptions are built on first use and
 * then shared by reference. The remaining tables, such as the printout log and the code tables,
 * are written out as plain SQL in the migration.
 */
#include "ReportSchema.h"

#include "EditableTable.h"
#include "LookupRows.h"
#include "ReportFacade.h"
#include "StoredLimits.h"

namespace qor {

using namespace ReportFacade::Fields;

const EditableTable& ReportDefinitionsTable()
{
    // A function's static is built once, even with several threads calling, and lives until the
    // program ends, so callers may keep the reference. After the column name and field come the
    // value used for null, whether a value is required, and the table referred to. Active has true
    // as its value for null, which also makes RequireValues refuse a row sent without it.
    static const EditableTable table = {
        QStringLiteral("report_definitions"),
        {{QStringLiteral("ReportDefId"), IntegerField(kReportDefId)},
         {QStringLiteral("ReportName"), TextField(kReportName, 60), {}, true, QStringLiteral("report_items (ReportName)")},
         {QStringLiteral("Name"), TextField(kName, 100), {}, true},
         {QStringLiteral("Active"), BooleanField(kActive), true},
         {QStringLiteral("Modified"), DateTimeField(kModified)},
         {QStringLiteral("Template"), BlobField(kTemplate)}}};
    return table;
}

const EditableTable& DocFormsTable()
{
    // Forms stand alone: no column refers to another table, and FormName is required but not
    // declared unique.
    static const EditableTable table = {QStringLiteral("doc_forms"),
                                        {{QStringLiteral("DocFormId"), IntegerField(kDocFormId)},
                                         {QStringLiteral("FormName"), TextField(kFormName, 100), {}, true},
                                         {QStringLiteral("Active"), BooleanField(kActive), true},
                                         {QStringLiteral("Modified"), DateTimeField(kModified)},
                                         {QStringLiteral("Form"), BlobField(kForm)}}};
    return table;
}

const EditableTable& ReportTemplatesTable()
{
    // The pair of GUID and name is unique, so one GUID may hold several templates under different
    // names, and the lookup by both finds at most one row. The two empty braces fill the members
    // that come before the constraints.
    static const EditableTable table = {QStringLiteral("report_templates"),
                                        {{QStringLiteral("TemplateId"), IntegerField(kTemplateId)},
                                         {QStringLiteral("TemplateGuid"), TextField(kTemplateGuid, 38), {}, true},
                                         {QStringLiteral("TemplateName"), TextField(kTemplateName, 100), {}, true},
                                         {QStringLiteral("Modified"), DateTimeField(kModified)},
                                         {QStringLiteral("Template"), BlobField(kTemplate)}},
                                        {},
                                        {},
                                        {QStringLiteral("UNIQUE (TemplateGuid, TemplateName)")}};
    return table;
}

// Blob columns are found by type, not by name, so a blob column added to a description is checked
// without a change here. For the present tables that means Template, Form and Template, all held
// to the same limit.
void RequireReportFilesWithinLimit(const EditableTable& table, const DataSet& delta)
{
    for (const EditableColumn& column : table.columns)
        if (column.field.type == FieldType::Blob)
            RequireDeltaWithinLimit(delta, column.field.name, kReportDefinitionLimit);
}

QList<Migration> ReportMigrations()
{
    // Order matters where a table refers to another: report_items must exist before
    // report_definitions, whose ReportName points to it. The tables users, terms and patients are
    // referred to but not created here, so they must exist beforehand. The index serves the lookup
    // of definitions by report item. In printout_log the text widths 60 and 100 equal
    // kMaxReportItemLength and kMaxReportNameLength; raising a limit without widening its column
    // would let through texts the column is not declared to hold.
    const QStringList tables = {
        QStringLiteral("CREATE TABLE report_items (ReportName VARCHAR(60) PRIMARY KEY, "
                       "PatientPipe BOOLEAN NOT NULL DEFAULT FALSE, CareliablePipe BOOLEAN NOT NULL DEFAULT FALSE, "
                       "UserPipe BOOLEAN NOT NULL DEFAULT FALSE, UnitPipe BOOLEAN NOT NULL DEFAULT FALSE)"),
        ReportDefinitionsTable().CreateTableStatement(),
        QStringLiteral("CREATE INDEX report_definitions_by_item ON report_definitions (ReportName)"),
        DocFormsTable().CreateTableStatement(),
        ReportTemplatesTable().CreateTableStatement(),
        QStringLiteral("CREATE TABLE printout_log (printout_id {id}, user_id INTEGER NOT NULL REFERENCES users (user_id), "
                       "unit_id INTEGER NOT NULL, report_item VARCHAR(60) NOT NULL, report_name VARCHAR(100) NOT NULL, "
                       "patient_id INTEGER NOT NULL, journal_type_id INTEGER NOT NULL, printed_at BIGINT NOT NULL)"),
        // scope: person, patient, unit or address.
        QStringLiteral("CREATE TABLE report_code_terms (scope VARCHAR(10) NOT NULL, "
                       "term_id INTEGER NOT NULL REFERENCES terms (term_id), PRIMARY KEY (scope, term_id))"),
        QStringLiteral("CREATE TABLE report_code_values (scope VARCHAR(10) NOT NULL, owner_id INTEGER NOT NULL, "
                       "term_id INTEGER NOT NULL REFERENCES terms (term_id), code VARCHAR(50) NOT NULL, "
                       "PRIMARY KEY (scope, owner_id, term_id))"),
        QStringLiteral(
            "CREATE TABLE patient_warnings (warning_id {id}, patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
            "journal_type_id INTEGER NOT NULL, category VARCHAR(1) NOT NULL DEFAULT '', "
            "text VARCHAR(200) NOT NULL, comment TEXT NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE TABLE patient_attentions (attention_id {id}, "
                       "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), journal_type_id INTEGER NOT NULL, "
                       "text VARCHAR(40) NOT NULL, atc_code VARCHAR(8) NOT NULL DEFAULT '', "
                       "atc_code_desc VARCHAR(100) NOT NULL DEFAULT '', comment TEXT NOT NULL DEFAULT '', "
                       "category VARCHAR(1) NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE TABLE school_attendance (attendance_id {id}, "
                       "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), class_id INTEGER NOT NULL, "
                       "class_name VARCHAR(100) NOT NULL DEFAULT '', start_date BIGINT NOT NULL, end_date BIGINT NOT NULL)"),
    };
    // Three of the statements above are generated from the table descriptions, so editing a
    // description also changes what version 1 creates.
    return {{QString(kReportSchemaArea),
             1,
             QStringLiteral("report items, definitions, forms, templates, printout log, code tables"),
             tables,
             {}}};
}

} // namespace qor
