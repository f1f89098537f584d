#include "PatientSchema.h"

#include "EditPatientRelations.h"
#include "EditableTable.h"
#include "PatientSearchSchema.h"

namespace qor {

namespace {

const QStringList kPatientTables = {
    QStringLiteral("CREATE TABLE patients (patient_id {id}, code_number VARCHAR(40) NOT NULL DEFAULT '', "
                   "code_number_type VARCHAR(10) NOT NULL DEFAULT '', birth_date BIGINT, name VARCHAR(200) NOT NULL, "
                   "n_mark VARCHAR(2) NOT NULL DEFAULT '', sex VARCHAR(10) NOT NULL DEFAULT '', "
                   "title VARCHAR(100) NOT NULL DEFAULT '', address1 VARCHAR(200) NOT NULL DEFAULT '', "
                   "address2 VARCHAR(200) NOT NULL DEFAULT '', zip_code VARCHAR(20) NOT NULL DEFAULT '', "
                   "city VARCHAR(100) NOT NULL DEFAULT '', country VARCHAR(100) NOT NULL DEFAULT '', "
                   "home_phone VARCHAR(40) NOT NULL DEFAULT '', mobile_phone VARCHAR(40) NOT NULL DEFAULT '', "
                   "fd_user_id INTEGER, fd_unit_id INTEGER, fd_status INTEGER NOT NULL DEFAULT 0, "
                   "interpreter_needed BOOLEAN NOT NULL DEFAULT FALSE, deceased BOOLEAN NOT NULL DEFAULT FALSE, "
                   "deceased_date BIGINT, private_patient BOOLEAN NOT NULL DEFAULT FALSE, "
                   "double_registered BOOLEAN NOT NULL DEFAULT FALSE, created BIGINT NOT NULL)"),
    QStringLiteral("CREATE INDEX patients_by_code_number ON patients (code_number)"),
    QStringLiteral("CREATE TABLE patient_photos (PatientID INTEGER PRIMARY KEY REFERENCES patients (patient_id), "
                   "Photo {blob})"),
    QStringLiteral("CREATE TABLE patient_addresses (address_id {id}, "
                   "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "domiciled BOOLEAN NOT NULL DEFAULT FALSE, address1 VARCHAR(200) NOT NULL DEFAULT '', "
                   "address2 VARCHAR(200) NOT NULL DEFAULT '', zip_code VARCHAR(20) NOT NULL DEFAULT '', "
                   "city VARCHAR(100) NOT NULL DEFAULT '', state VARCHAR(100) NOT NULL DEFAULT '', "
                   "district VARCHAR(100) NOT NULL DEFAULT '', city_code VARCHAR(20) NOT NULL DEFAULT '', "
                   "state_code VARCHAR(20) NOT NULL DEFAULT '', district_code VARCHAR(20) NOT NULL DEFAULT '', "
                   "care_of VARCHAR(200) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX patient_addresses_by_patient ON patient_addresses (patient_id)"),
    QStringLiteral("CREATE TABLE zip_codes (zip_code VARCHAR(20) PRIMARY KEY, city VARCHAR(100) NOT NULL)"),
    QStringLiteral("CREATE TABLE code_number_types (name VARCHAR(10) PRIMARY KEY, "
                   "search_only BOOLEAN NOT NULL DEFAULT FALSE, definition TEXT NOT NULL DEFAULT '')"),
};

const QStringList kPatientCardTables = {
    QStringLiteral("ALTER TABLE patients ADD COLUMN email VARCHAR(100)"),
    QStringLiteral("ALTER TABLE patients ADD COLUMN work_phone VARCHAR(40)"),
    QStringLiteral("ALTER TABLE patients ADD COLUMN birth_place VARCHAR(100)"),
    QStringLiteral("ALTER TABLE patients ADD COLUMN comment TEXT"),
    QStringLiteral("ALTER TABLE patients ADD COLUMN fd_changed BIGINT"),
    QStringLiteral("ALTER TABLE patients ADD COLUMN nationality_id INTEGER"),
    QStringLiteral("ALTER TABLE patients ADD COLUMN marital_status_id INTEGER"),
    QStringLiteral("ALTER TABLE patients ADD COLUMN language_id INTEGER"),
    QStringLiteral("ALTER TABLE patients ADD COLUMN double_reg_master_id INTEGER REFERENCES patients (patient_id)"),
    QStringLiteral("CREATE INDEX patients_by_double_reg_master ON patients (double_reg_master_id)"),

    QStringLiteral("CREATE TABLE patient_code_numbers (patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "code_number VARCHAR(40) NOT NULL, code_number_type VARCHAR(10) NOT NULL, created BIGINT NOT NULL, "
                   "PRIMARY KEY (patient_id, code_number))"),
    QStringLiteral("INSERT INTO patient_code_numbers (patient_id, code_number, code_number_type, created) "
                   "SELECT patient_id, code_number, code_number_type, created FROM patients "
                   "WHERE code_number <> '' AND code_number_type <> 'B'"),

    QStringLiteral("ALTER TABLE patient_addresses ADD COLUMN address_type INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE patient_addresses ADD COLUMN active BOOLEAN NOT NULL DEFAULT FALSE"),
    QStringLiteral("ALTER TABLE patient_addresses ADD COLUMN country VARCHAR(100) NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE patient_addresses ADD COLUMN phone_number VARCHAR(40) NOT NULL DEFAULT ''"),
    QStringLiteral("UPDATE patient_addresses SET address_type = 6 WHERE NOT domiciled"),
    QStringLiteral("UPDATE patient_addresses SET active = TRUE WHERE domiciled"),
    QStringLiteral(
        "INSERT INTO patient_addresses (patient_id, address_type, active, domiciled, address1, address2, "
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

} // namespace

QList<Migration> PatientMigrations()
{
    return {{QString(kPatientSchemaArea), 1, QStringLiteral("patients, photos, addresses, zip codes, code number types"),
             kPatientTables, {}},
            {QString(kPatientSchemaArea), 2,
             QStringLiteral("patient card: patient columns, code number history, relatives, employers, other "
                            "addresses, zip places, term list flags"),
             kPatientCardTables, {}},
            PatientSearchMigration()};
}

} // namespace qor
