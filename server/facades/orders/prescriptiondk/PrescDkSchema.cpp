/*
 * Builds the ordered list of migrations that creates the Danish prescription tables and later
 * widens one of their columns. The engines' own table migrations come first, then version 1, which
 * runs a fixed list of SQL statements, then version 2, which calls a function because its change
 * applies to one database kind only. Both versions carry the same area name and differ in their
 * number.
 */
#include "PrescDkSchema.h"

#include "Database.h"
#include "PrescDkFacade.h"
#include "PrescDkRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The statements depend on their order: the index needs the table made just before it. A package
// finds its drug through data_row_id, version and sortorder together, but no foreign key says so.
// Likewise prescdatarowid has no reference to data_rows, so the database itself does not refuse a
// number that is no prescription; that check has to happen before the insert.
const QStringList kTables = {
    // One row per drug of a form version; prescdatarowid is the prescription row.
    QStringLiteral("CREATE TABLE prescdk_drugs (data_row_id INTEGER NOT NULL REFERENCES data_rows (data_row_id), "
                   "version INTEGER NOT NULL, sortorder INTEGER NOT NULL, prescdatarowid INTEGER, "
                   "name VARCHAR(150) NOT NULL, strength VARCHAR(52), strengthnum DOUBLE PRECISION, "
                   "strengthunit VARCHAR(20), form VARCHAR(200), formcode VARCHAR(10), atccode VARCHAR(23), "
                   "drugid VARCHAR(40), dosage TEXT, dosagecode INTEGER, indication VARCHAR(200), "
                   "indicationcode INTEGER, comment TEXT, dosdispense BOOLEAN, iteration INTEGER, "
                   "iterationinterval INTEGER, iterationintervalperiod VARCHAR(1), substitute INTEGER, "
                   "benefit BOOLEAN, formrenew BOOLEAN, narcotic BOOLEAN, distributor VARCHAR(200), "
                   "PRIMARY KEY (data_row_id, version, sortorder))"),
    QStringLiteral("CREATE INDEX prescdk_drugs_by_prescription ON prescdk_drugs (prescdatarowid)"),
    // The packages of a drug record, which share its sortorder, in the order of package_id.
    QStringLiteral("CREATE TABLE prescdk_packages (data_row_id INTEGER NOT NULL REFERENCES data_rows (data_row_id), "
                   "version INTEGER NOT NULL, package_id {id}, sortorder INTEGER NOT NULL, articleno VARCHAR(20), "
                   "quantity INTEGER, package VARCHAR(100))"),
    QStringLiteral("CREATE TABLE prescdk_patient_info (patient_id INTEGER PRIMARY KEY REFERENCES patients (patient_id), "
                   "information VARCHAR(50), address_id INTEGER REFERENCES addresses (address_id))"),
    // The pharmacy lists hold address ids, one per line.
    QStringLiteral("CREATE TABLE prescdk_prescribers (user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), authorization_id VARCHAR(20), "
                   "workplace_code VARCHAR(20), central_pharmacy_list TEXT, delegate_pharmacy_list TEXT, "
                   "PRIMARY KEY (user_id, unit_id))"),
};

// Forms made before kept 35 characters; SQLite keeps any length already.
void WidenPrescribersComment(Database& database)
{
    // SQLite has no ALTER COLUMN ... TYPE, so the statement below would fail there.
    if (database.Kind() != DatabaseKind::PostgreSQL)
        return;
    // The width is written into the text because a type's length cannot be a bound parameter.
    SqlQuery(database, QStringLiteral("ALTER TABLE prescdk_forms ALTER COLUMN m_prescriberscomment TYPE VARCHAR(%1)")
                           .arg(PrescDkFacade::kPrescribersCommentSize))
        .Exec();
}

} // namespace

QList<Migration> PrescriptionDkMigrations()
{
    // Version 2 alters prescdk_forms, which kTables does not create, so the engines' migrations
    // have to stand before it.
    return PrescriptionDkEngine().TableMigrations() + PrescriptionDkFormEngine().TableMigrations() +
           QList<Migration>{{QString(kPrescriptionDkSchemaArea),
                             1,
                             QStringLiteral("Danish form drugs and packages, patient information, prescribers"),
                             kTables,
                             {}},
                            {QString(kPrescriptionDkSchemaArea),
                             2,
                             QStringLiteral("a form's prescriber's comment holds the patient's standing note"),
                             {},
                             WidenPrescribersComment}};
}

} // namespace qor
