/*
 * Builds the single migration of the report area: a list of CREATE statements, returned with the
 * area's name, version 1 and a description. The statements carry markers such as {id} and {blob},
 * which are not SQL and have to be replaced before a database can run them. Several tables refer
 * to users, terms and patients, so the areas that create those must be migrated before this one.
 */
#include "ReportSchema.h"

namespace qor {

namespace {

// The order matters: report_definitions refers to report_items, and the index needs its table, so
// neither can move up. In report_code_values the meaning of owner_id depends on scope, which is
// why it has no foreign key and why scope is part of the key: (unit, 7, 3) and (patient, 7, 3) are
// two separate codes, while a second row for (unit, 7, 3) is refused. Templates are unique by GUID
// and name together, so one GUID can hold several names.
const QStringList kReportTables = {
    QStringLiteral("CREATE TABLE report_items (ReportName VARCHAR(60) PRIMARY KEY, "
                   "PatientPipe BOOLEAN NOT NULL DEFAULT FALSE, CareliablePipe BOOLEAN NOT NULL DEFAULT FALSE, "
                   "UserPipe BOOLEAN NOT NULL DEFAULT FALSE, UnitPipe BOOLEAN NOT NULL DEFAULT FALSE)"),
    QStringLiteral("CREATE TABLE report_definitions (ReportDefId {id}, "
                   "ReportName VARCHAR(60) NOT NULL REFERENCES report_items (ReportName), "
                   "Name VARCHAR(100) NOT NULL, Active BOOLEAN NOT NULL DEFAULT TRUE, Modified BIGINT, Template {blob})"),
    QStringLiteral("CREATE INDEX report_definitions_by_item ON report_definitions (ReportName)"),
    QStringLiteral("CREATE TABLE doc_forms (DocFormId {id}, FormName VARCHAR(100) NOT NULL, "
                   "Active BOOLEAN NOT NULL DEFAULT TRUE, Modified BIGINT, Form {blob})"),
    QStringLiteral("CREATE TABLE report_templates (TemplateId {id}, TemplateGuid VARCHAR(38) NOT NULL, "
                   "TemplateName VARCHAR(100) NOT NULL, Modified BIGINT, Template {blob}, "
                   "UNIQUE (TemplateGuid, TemplateName))"),
    QStringLiteral("CREATE TABLE printout_log (printout_id {id}, user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "unit_id INTEGER NOT NULL, report_item VARCHAR(60) NOT NULL, report_name VARCHAR(100) NOT NULL, "
                   "patient_id INTEGER NOT NULL, journal_type_id INTEGER NOT NULL, printed_at BIGINT NOT NULL)"),
    // scope: person, patient, unit or address.
    QStringLiteral("CREATE TABLE report_code_terms (scope VARCHAR(10) NOT NULL, "
                   "term_id INTEGER NOT NULL REFERENCES terms (term_id), PRIMARY KEY (scope, term_id))"),
    QStringLiteral("CREATE TABLE report_code_values (scope VARCHAR(10) NOT NULL, owner_id INTEGER NOT NULL, "
                   "term_id INTEGER NOT NULL REFERENCES terms (term_id), code VARCHAR(50) NOT NULL, "
                   "PRIMARY KEY (scope, owner_id, term_id))"),
    QStringLiteral("CREATE TABLE patient_warnings (warning_id {id}, patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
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

} // namespace

// Reads a list that is filled during static initialisation, so it must not be called from the
// initialiser of a global in another source file.
QList<Migration> ReportMigrations()
{
    return {{QString(kReportSchemaArea), 1,
             QStringLiteral("report items, definitions, forms, templates, printout log, code tables"), kReportTables, {}}};
}

} // namespace qor
