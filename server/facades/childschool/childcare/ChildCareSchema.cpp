/*
 * Holds the SQL that creates the child care tables and hands it out as a single migration. The
 * three record tables share their first and last columns through two macros, with the columns of
 * the kind between them. The register tables hold only marks on addresses, plus the links to units
 * and the responsible users.
 */
#include "ChildCareSchema.h"

namespace qor {

namespace {

// The columns every record version has besides those of its kind.
#define QOR_CHILDCARE_RECORD_HEAD \
    "item_id VARCHAR(38) NOT NULL, version INTEGER NOT NULL, " \
    "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), start_date BIGINT NOT NULL, end_date BIGINT, "
// Holds the table constraint, so it must come last in a table; the closing parenthesis is left to
// the statement. The key over item and version lets a record have many versions but refuses the
// same version number twice.
#define QOR_CHILDCARE_RECORD_TAIL \
    "created_by INTEGER, created BIGINT, deleted BOOLEAN NOT NULL DEFAULT FALSE, PRIMARY KEY (item_id, version)"

// The centres stand before the two tables that reference them. A unit link or a responsible needs
// a marked centre, whereas the centre of a registration, the school of an admission and the place
// of a care period need only be known addresses. Columns without NOT NULL can hold an unknown: a
// NULL person_id is a registration without a responsible, a NULL end_date one that is still open,
// and the yes or no facts of an admission have NULL beside true and false.
const QStringList kChildCareTables = {
    QStringLiteral("CREATE TABLE childcare_centres (address_id INTEGER PRIMARY KEY REFERENCES addresses (address_id), "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE childcare_centre_units (address_id INTEGER NOT NULL REFERENCES childcare_centres (address_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), PRIMARY KEY (address_id, unit_id))"),
    QStringLiteral("CREATE TABLE childcare_responsibles (address_id INTEGER NOT NULL REFERENCES childcare_centres (address_id), "
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), active BOOLEAN NOT NULL DEFAULT TRUE, "
                   "PRIMARY KEY (address_id, user_id))"),
    QStringLiteral("CREATE TABLE childcare_schools (address_id INTEGER PRIMARY KEY REFERENCES addresses (address_id), "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE childcare_care_places (address_id INTEGER PRIMARY KEY REFERENCES addresses (address_id), "
                   "active BOOLEAN NOT NULL DEFAULT TRUE)"),
    QStringLiteral("CREATE TABLE childcare_registrations (" QOR_CHILDCARE_RECORD_HEAD
                   "centre_id INTEGER NOT NULL REFERENCES addresses (address_id), person_id INTEGER REFERENCES users (user_id), "
                   "comment TEXT NOT NULL DEFAULT '', " QOR_CHILDCARE_RECORD_TAIL ")"),
    QStringLiteral("CREATE INDEX childcare_registrations_by_patient ON childcare_registrations (patient_id)"),
    QStringLiteral("CREATE INDEX childcare_registrations_by_centre ON childcare_registrations (centre_id)"),
    QStringLiteral("CREATE TABLE childcare_admissions (" QOR_CHILDCARE_RECORD_HEAD
                   "school_id INTEGER REFERENCES addresses (address_id), neonatal_period_ua BOOLEAN, neonatal_ward BOOLEAN, "
                   "oae_right_ua BOOLEAN, oae_left_ua BOOLEAN, foster_child BOOLEAN, adopted_child BOOLEAN, "
                   "child_in_order INTEGER, pku_date BIGINT, comment TEXT NOT NULL DEFAULT '', " QOR_CHILDCARE_RECORD_TAIL ")"),
    QStringLiteral("CREATE INDEX childcare_admissions_by_patient ON childcare_admissions (patient_id)"),
    QStringLiteral("CREATE TABLE childcare_cares (" QOR_CHILDCARE_RECORD_HEAD
                   "address_id INTEGER REFERENCES addresses (address_id), name VARCHAR(100) NOT NULL DEFAULT '', "
                   "address1 VARCHAR(200) NOT NULL DEFAULT '', address2 VARCHAR(200) NOT NULL DEFAULT '', "
                   "zip_code VARCHAR(20) NOT NULL DEFAULT '', city VARCHAR(100) NOT NULL DEFAULT '', "
                   "phone_number VARCHAR(40) NOT NULL DEFAULT '', comment TEXT NOT NULL DEFAULT '', " QOR_CHILDCARE_RECORD_TAIL
                   ")"),
    QStringLiteral("CREATE INDEX childcare_cares_by_patient ON childcare_cares (patient_id)"),
};

#undef QOR_CHILDCARE_RECORD_HEAD
#undef QOR_CHILDCARE_RECORD_TAIL

} // namespace

QList<Migration> ChildCareMigrations()
{
    // The area constant is only a view of Latin-1 text, so a QString is made from it.
    return {{QString(kChildCareSchemaArea),
             1,
             QStringLiteral("child care records, centres, schools and care places"),
             kChildCareTables,
             {}}};
}

} // namespace qor
