/*
 * Supplies the database schema of the prescription module as a list of migrations. The engines for
 * medications, prescriptions and aid forms describe their own tables; kTables adds by hand the
 * rows that hang on those forms, the settings, the handled marks and the extra columns on warnings
 * and attentions. Drug and article rows carry a data row id and a version, so a new version of a
 * form gets its own set and the older sets stay readable. Settings and handled marks have no
 * version.
 */
#include "PrescriptionSchema.h"

#include "AidProvisions.h"
#include "Medications.h"
#include "Prescriptions.h"

namespace qor {

namespace {

// The statements depend on their order where an index follows its table, and on data_rows,
// user_data, patients, users, units, addresses and the two altered tables being there beforehand.
// Drug rows are unique by id, version and sortorder, so a repeated sortorder in one version is
// refused. Packages have no such key: two packages of drug 2 are two rows with sortorder 2. The
// columns added to existing tables are NOT NULL with defaults, so warnings and attentions already
// stored get cancel_data_row_id 0 and remain in force.
const QStringList kTables = {
    // One row per drug of a prescription version; prescdatarowid is the medication row.
    QStringLiteral("CREATE TABLE presc_drug_rows (data_row_id INTEGER NOT NULL REFERENCES data_rows (data_row_id), "
                   "version INTEGER NOT NULL, sortorder INTEGER NOT NULL, name VARCHAR(150) NOT NULL, "
                   "strengthnum DOUBLE PRECISION, strengthunit VARCHAR(20), strength VARCHAR(52), form VARCHAR(200), "
                   "formcode VARCHAR(10), dosage TEXT, shortdosage VARCHAR(20), atccode VARCHAR(23), comment TEXT, "
                   "drugid VARCHAR(40), nplid VARCHAR(40), prescdatarowid INTEGER, iteration INTEGER, "
                   "iterationinterval INTEGER, iterationintervalperiod VARCHAR(1), substitute BOOLEAN, "
                   "startpackage BOOLEAN, validperiod BIGINT, dispensebefore BIGINT, formtype VARCHAR(1), "
                   "formrenew BOOLEAN, strengthtext VARCHAR(200), quantitytext VARCHAR(200), "
                   "PRIMARY KEY (data_row_id, version, sortorder))"),
    QStringLiteral("CREATE INDEX presc_drug_rows_by_medication ON presc_drug_rows (prescdatarowid)"),
    // The packages of a drug row, which share its sortorder, in the order of article_id.
    QStringLiteral("CREATE TABLE presc_articles (data_row_id INTEGER NOT NULL REFERENCES data_rows (data_row_id), "
                   "version INTEGER NOT NULL, article_id {id}, sortorder INTEGER NOT NULL, "
                   "articleno VARCHAR(20), nplpackid VARCHAR(40), package VARCHAR(100), quantity INTEGER, "
                   "benefit BOOLEAN)"),
    QStringLiteral("CREATE TABLE aid_articles (data_row_id INTEGER NOT NULL REFERENCES data_rows (data_row_id), "
                   "version INTEGER NOT NULL, sortorder INTEGER NOT NULL, articleno VARCHAR(20), name VARCHAR(200), "
                   "characteristic VARCHAR(200), size VARCHAR(200), dd TEXT, benefit BOOLEAN, quantity INTEGER, "
                   "dispenses INTEGER, dispense_interval INTEGER, intervalperiod VARCHAR(1), substitute BOOLEAN, "
                   "dispensebefore BIGINT, validperiod BIGINT, PRIMARY KEY (data_row_id, version, sortorder))"),
    // A prescription or aid form to be telephoned that was called in, whatever version it has.
    QStringLiteral("CREATE TABLE presc_watch_handled (data_row_id INTEGER PRIMARY KEY REFERENCES data_rows (data_row_id), "
                   "handled_by INTEGER NOT NULL REFERENCES user_data (user_data_id), handled_at BIGINT NOT NULL)"),
    QStringLiteral("CREATE TABLE presc_patient_settings (patient_id INTEGER PRIMARY KEY REFERENCES patients (patient_id), "
                   "apodos BOOLEAN NOT NULL DEFAULT FALSE, delivery_location VARCHAR(50), information VARCHAR(50), "
                   "pharmacy_id INTEGER REFERENCES addresses (address_id), language VARCHAR(10))"),
    // The pharmacy lists hold address ids, one per line.
    QStringLiteral("CREATE TABLE presc_prescriber_settings (user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "unit_id INTEGER NOT NULL REFERENCES units (unit_id), prescriber_code VARCHAR(20), "
                   "workplace_code VARCHAR(20), bankgiro_code VARCHAR(20), plusgiro_code VARCHAR(20), "
                   "delegate_pharmacy_list TEXT, central_pharmacy_list TEXT, "
                   "password_required BOOLEAN NOT NULL DEFAULT FALSE, PRIMARY KEY (user_id, unit_id))"),
    QStringLiteral("CREATE TABLE presc_dosage_codes (code_id {id}, short_dosage VARCHAR(20) NOT NULL, "
                   "mask_text VARCHAR(200) NOT NULL)"),
    // A warning or attention signal in force has cancel_data_row_id 0.
    QStringLiteral("ALTER TABLE patient_warnings ADD COLUMN atc_code VARCHAR(23) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE patient_warnings ADD COLUMN atc_code_desc VARCHAR(100) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE patient_warnings ADD COLUMN cancel_data_row_id INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE patient_attentions ADD COLUMN cancel_data_row_id INTEGER NOT NULL DEFAULT 0"),
};

} // namespace

// Gathers the module's migrations into one list, the engines' first and kTables last under the
// area's own name. The aid form table is among them although this module only reads aid forms,
// since AidProv and the watch list need it to exist.
QList<Migration> PrescriptionMigrations()
{
    // No statement in kTables names a table of the three engines; its foreign keys go to data_rows
    // and to tables of other areas.
    return MedicationEngine().TableMigrations() + PrescriptionEngine().TableMigrations() +
           AidProvisionEngine().TableMigrations() +
           QList<Migration>{{QString(kPrescriptionSchemaArea),
                             1,
                             QStringLiteral("prescription drug rows and articles, aid articles, watch marks, "
                                            "patient and prescriber settings, dosage codes"),
                             kTables,
                             {}}};
}

} // namespace qor
