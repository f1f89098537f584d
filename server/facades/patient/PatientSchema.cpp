#include "PatientSchema.h"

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

} // namespace

QList<Migration> PatientMigrations()
{
    return {{QString(kPatientSchemaArea), 1, QStringLiteral("patients, photos, addresses, zip codes, code number types"),
             kPatientTables, {}}};
}

} // namespace qor
