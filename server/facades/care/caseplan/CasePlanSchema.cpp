/*
 * Defines the tables that hold cases as whole versions and offers them as the first migration of
 * the case plan area. A case has one row in case_heads and one row in case_plans for each version;
 * occasions, activities, care providers and links hang on a version by case id and version number.
 * Saving therefore adds rows for a new version instead of changing the old ones, and just the head
 * is updated.
 */
#include "CasePlanStore.h"

namespace qor {

namespace {

// The order matters, since a table must exist before another refers to it: heads, plans,
// occasions, activities. An id takes exactly 38 characters: 32 hex digits, 4 hyphens and 2 braces.
// No foreign key ties newest_version to case_plans, because the head is written before the plan
// row, so the code that saves must keep the two in step. The data row ids have no foreign key
// either. The index on patient and casebook type serves CaseVersions::OfPatient.
const QStringList kCaseTables = {
    QStringLiteral("CREATE TABLE case_heads (case_id VARCHAR(38) PRIMARY KEY, newest_version INTEGER NOT NULL, "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id))"),
    QStringLiteral("CREATE TABLE case_plans (case_id VARCHAR(38) NOT NULL REFERENCES case_heads (case_id), "
                   "version INTEGER NOT NULL, name VARCHAR(100) NOT NULL, type INTEGER REFERENCES terms (term_id), "
                   "status SMALLINT NOT NULL, start_date BIGINT, end_date BIGINT, comment TEXT NOT NULL DEFAULT '', "
                   "diagnose_data_row_id INTEGER, health_issue_data_row_id INTEGER, "
                   "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), created_by INTEGER NOT NULL, "
                   "created BIGINT NOT NULL, deleted BOOLEAN NOT NULL, PRIMARY KEY (case_id, version))"),
    QStringLiteral("CREATE INDEX case_plans_by_patient ON case_plans (patient_id, journal_type_id)"),
    QStringLiteral("CREATE INDEX case_plans_by_unit ON case_plans (unit_id)"),
    QStringLiteral("CREATE TABLE case_occasions (case_id VARCHAR(38) NOT NULL, version INTEGER NOT NULL, "
                   "sort_order INTEGER NOT NULL, name VARCHAR(100) NOT NULL, status SMALLINT NOT NULL, "
                   "deviation BOOLEAN NOT NULL, date_of_occasion BIGINT, comment TEXT NOT NULL DEFAULT '', "
                   "PRIMARY KEY (case_id, version, sort_order), "
                   "FOREIGN KEY (case_id, version) REFERENCES case_plans (case_id, version))"),
    QStringLiteral("CREATE TABLE case_activities (case_id VARCHAR(38) NOT NULL, version INTEGER NOT NULL, "
                   "sort_order_occ INTEGER NOT NULL, sort_order INTEGER NOT NULL, name VARCHAR(100) NOT NULL, "
                   "module TEXT NOT NULL DEFAULT '', status SMALLINT NOT NULL, deviation BOOLEAN NOT NULL, "
                   "date_of_activity BIGINT, comment TEXT NOT NULL DEFAULT '', "
                   "PRIMARY KEY (case_id, version, sort_order_occ, sort_order), "
                   "FOREIGN KEY (case_id, version, sort_order_occ) "
                   "REFERENCES case_occasions (case_id, version, sort_order))"),
    QStringLiteral("CREATE TABLE case_care_providers (case_id VARCHAR(38) NOT NULL, version INTEGER NOT NULL, "
                   "user_data_id INTEGER NOT NULL REFERENCES user_data (user_data_id), "
                   "PRIMARY KEY (case_id, version, user_data_id), "
                   "FOREIGN KEY (case_id, version) REFERENCES case_plans (case_id, version))"),
    QStringLiteral("CREATE TABLE case_links (case_id VARCHAR(38) NOT NULL, version INTEGER NOT NULL, "
                   "position INTEGER NOT NULL, module_id INTEGER NOT NULL, "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), data_row_id INTEGER, "
                   "patient_id INTEGER, PRIMARY KEY (case_id, version, position), "
                   "FOREIGN KEY (case_id, version) REFERENCES case_plans (case_id, version))"),
};

} // namespace

// Databases that have run version 1 hold these tables already, so a later change to the layout
// belongs in a further migration with a higher number, not in kCaseTables.
QList<Migration> CasePlanMigrations()
{
    return {{QString(kCasePlanSchemaArea),
             1,
             QStringLiteral("case versions with their occasions, activities, care providers and links"),
             kCaseTables,
             {}}};
}

} // namespace qor
