/*
 * Supplies the migrations of the health-issue area. A fixed list of CREATE statements becomes
 * version 1 of the area, covering registers with their ordered items, the terms offered as issue
 * types, and schools with their years and classes. The migrations of the discontinuation engine
 * follow in the same list.
 */
#include "HealthIssueSchema.h"

#include "HealthIssueRows.h"

namespace qor {

namespace {

// Order matters: an index needs its table, and a database that checks REFERENCES on creation needs
// the named table too, so registers precede items, and schools and school years precede school
// classes. The tables journal_types, terms, units and school_classes are only referenced here and
// have to exist beforehand. {id} is a placeholder, not SQL. As term_id and class_id are primary
// keys, a term is an issue type at most once and a class has one school and one year.
const QStringList kHealthIssueTables = {
    QStringLiteral("CREATE TABLE health_issue_registers (health_issues_list_id {id}, "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "sort_order INTEGER NOT NULL, name VARCHAR(50) NOT NULL, active BOOLEAN NOT NULL)"),
    QStringLiteral("CREATE INDEX health_issue_registers_by_type ON health_issue_registers (journal_type_id, sort_order)"),
    QStringLiteral("CREATE TABLE health_issue_items (health_issues_item_id {id}, health_issues_list_id INTEGER NOT NULL "
                   "REFERENCES health_issue_registers (health_issues_list_id), sort_order INTEGER NOT NULL, "
                   "name VARCHAR(50) NOT NULL, active BOOLEAN NOT NULL)"),
    QStringLiteral("CREATE INDEX health_issue_items_by_register ON health_issue_items (health_issues_list_id, sort_order)"),
    QStringLiteral("CREATE TABLE health_issue_types (term_id INTEGER NOT NULL PRIMARY KEY REFERENCES terms (term_id), "
                   "sort_order INTEGER NOT NULL, active BOOLEAN NOT NULL)"),
    QStringLiteral("CREATE TABLE health_schools (school_id {id}, unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "name VARCHAR(50) NOT NULL, active BOOLEAN NOT NULL)"),
    QStringLiteral("CREATE TABLE health_school_years (school_year_id {id}, name VARCHAR(50) NOT NULL, "
                   "start_date BIGINT NOT NULL)"),
    QStringLiteral("CREATE TABLE health_school_classes (class_id INTEGER NOT NULL PRIMARY KEY "
                   "REFERENCES school_classes (class_id), "
                   "school_id INTEGER NOT NULL REFERENCES health_schools (school_id), "
                   "school_year_id INTEGER NOT NULL REFERENCES health_school_years (school_year_id))"),
};

} // namespace

QList<Migration> HealthIssueMigrations()
{
    return QList<Migration>{{QStringLiteral("healthissue"), 1,
                             QStringLiteral("health-issue registers, issue types, schools and school years"),
                             kHealthIssueTables, {}}} +
           HealthIssueDiscontinuationEngine().TableMigrations();
}

} // namespace qor
