/*
 * Builds the migrations of the patient area as lists of SQL statements that the caller receives;
 * nothing runs against a database here. Version 1 creates the base tables, version 2 extends them
 * for the patient card and carries existing rows over into the new shape, and version 3 comes from
 * PatientSearchMigration. Tables with an EditableTable definition take their statements from it,
 * and the others are spelled out as text. Within a list the order matters, because later
 * statements read or reference what earlier ones create.
 */
#include "PatientSchema.h"

#include "EditPatientRecord.h"
#include "EditPatientRelations.h"
#include "EditableTable.h"
#include "PatientSearchSchema.h"

namespace qor {

QList<Migration> PatientMigrations()
{
    const EditableTable& patients = PatientRecordTable();
    const EditableTable& addresses = PatientAddressesTable();
    // patients comes first because patient_photos references it; PatientID as primary key there
    // allows one photo row per patient. {blob} is not SQL and has to be replaced by a column type
    // before the statement reaches the database.
    const QStringList patientTables = {
        patients.CreateTableStatement(),
        QStringLiteral("CREATE INDEX patients_by_code_number ON patients (code_number)"),
        QStringLiteral("CREATE TABLE patient_photos (PatientID INTEGER PRIMARY KEY REFERENCES patients (patient_id), "
                       "Photo {blob})"),
        addresses.CreateTableStatement(),
        QStringLiteral("CREATE INDEX patient_addresses_by_patient ON patient_addresses (patient_id)"),
        QStringLiteral("CREATE TABLE zip_codes (zip_code VARCHAR(20) PRIMARY KEY, city VARCHAR(100) NOT NULL)"),
        QStringLiteral("CREATE TABLE code_number_types (name VARCHAR(10) PRIMARY KEY, "
                       "search_only BOOLEAN NOT NULL DEFAULT FALSE, definition TEXT NOT NULL DEFAULT '')"),
    };
    // Columns are added before the statements that fill them. The history starts with each
    // patient's current code number, except empty ones and type 'B'. Existing addresses that are
    // not domiciled become type 6, domiciled ones active. Then a patient whose own row holds any
    // address text, say only a city, gets a domiciled row of type 0, unless one exists already.
    // The zip register is copied into zip_places before the old table is dropped, and the rename
    // keeps the name zip_codes while the key widens from zip_code to zip_code, city and district.
    const QStringList patientCardTables = {
        patients.AddColumnStatement(QStringLiteral("email")),
        patients.AddColumnStatement(QStringLiteral("work_phone")),
        patients.AddColumnStatement(QStringLiteral("birth_place")),
        patients.AddColumnStatement(QStringLiteral("comment")),
        patients.AddColumnStatement(QStringLiteral("fd_changed")),
        patients.AddColumnStatement(QStringLiteral("nationality_id")),
        patients.AddColumnStatement(QStringLiteral("marital_status_id")),
        patients.AddColumnStatement(QStringLiteral("language_id")),
        patients.AddColumnStatement(QStringLiteral("double_reg_master_id")),
        QStringLiteral("CREATE INDEX patients_by_double_reg_master ON patients (double_reg_master_id)"),

        QStringLiteral("CREATE TABLE patient_code_numbers (patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                       "code_number VARCHAR(40) NOT NULL, code_number_type VARCHAR(10) NOT NULL, created BIGINT NOT NULL, "
                       "PRIMARY KEY (patient_id, code_number))"),
        QStringLiteral("INSERT INTO patient_code_numbers (patient_id, code_number, code_number_type, created) "
                       "SELECT patient_id, code_number, code_number_type, created FROM patients "
                       "WHERE code_number <> '' AND code_number_type <> 'B'"),

        addresses.AddColumnStatement(QStringLiteral("address_type")),
        addresses.AddColumnStatement(QStringLiteral("active")),
        addresses.AddColumnStatement(QStringLiteral("country")),
        addresses.AddColumnStatement(QStringLiteral("phone_number")),
        QStringLiteral("UPDATE patient_addresses SET address_type = 6 WHERE NOT domiciled"),
        QStringLiteral("UPDATE patient_addresses SET active = TRUE WHERE domiciled"),
        QStringLiteral("INSERT INTO patient_addresses (patient_id, address_type, active, domiciled, address1, address2, "
                       "zip_code, city, country) "
                       "SELECT patient_id, 0, TRUE, TRUE, address1, address2, zip_code, city, country FROM patients p "
                       "WHERE (address1 <> '' OR address2 <> '' OR zip_code <> '' OR city <> '' OR country <> '') "
                       "AND NOT EXISTS (SELECT 1 FROM patient_addresses a WHERE a.patient_id = p.patient_id AND a.domiciled)"),

        RelativesTable().CreateTableStatement(),
        QStringLiteral("CREATE INDEX patient_relatives_by_patient ON patient_relatives (patient_id)"),

        EmployersTable().CreateTableStatement(),
        QStringLiteral("CREATE INDEX patient_employers_by_patient ON patient_employers (patient_id)"),

        // The register keeps one row per place; a zip code may have several.
        QStringLiteral("CREATE TABLE zip_places (zip_code VARCHAR(20) NOT NULL, city VARCHAR(100) NOT NULL, "
                       "district VARCHAR(100) NOT NULL DEFAULT '', state VARCHAR(100) NOT NULL DEFAULT '', "
                       "city_code VARCHAR(20) NOT NULL DEFAULT '', district_code VARCHAR(20) NOT NULL DEFAULT '', "
                       "state_code VARCHAR(20) NOT NULL DEFAULT '', PRIMARY KEY (zip_code, city, district))"),
        QStringLiteral("INSERT INTO zip_places (zip_code, city) SELECT zip_code, city FROM zip_codes"),
        QStringLiteral("DROP TABLE zip_codes"),
        QStringLiteral("ALTER TABLE zip_places RENAME TO zip_codes"),

        QStringLiteral("CREATE TABLE patient_term_flags (list_id INTEGER NOT NULL, term_id INTEGER NOT NULL, "
                       "active BOOLEAN NOT NULL DEFAULT TRUE, custodian BOOLEAN NOT NULL DEFAULT FALSE, "
                       "PRIMARY KEY (list_id, term_id), FOREIGN KEY (list_id, term_id) "
                       "REFERENCES term_list_entries (list_id, term_id) ON DELETE CASCADE)"),
    };
    // The versions build on each other: 2 alters tables from 1, and 3 indexes patient_code_numbers
    // from 2. Version 2 also references term_list_entries, which this area does not create. The
    // last member is a function for work beyond fixed statements; the first two versions leave it
    // empty.
    return {{QString(kPatientSchemaArea),
             1,
             QStringLiteral("patients, photos, addresses, zip codes, code number types"),
             patientTables,
             {}},
            {QString(kPatientSchemaArea),
             2,
             QStringLiteral("patient card: patient columns, code number history, relatives, employers, other "
                            "addresses, zip places, term list flags"),
             patientCardTables,
             {}},
            PatientSearchMigration()};
}

} // namespace qor
