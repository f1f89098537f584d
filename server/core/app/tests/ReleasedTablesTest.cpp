/*
 * Checks the SQL text that the column lists of the editable tables produce against statements
 * written out by hand. The first test takes each table's CREATE TABLE statement, the second the
 * ALTER TABLE statement of single columns, and both walk a local array of cases and compare whole
 * strings. Tables that occur in both tests show how the two fit together: the create statement
 * leaves out the columns that the add-column statements write. Nothing is run against a database,
 * so no table has to exist and the cases are independent of each other.
 */
#include "AddressGroups.h"
#include "AddressRecords.h"
#include "EditPatientRecord.h"
#include "EditPatientRelations.h"
#include "EditableTable.h"
#include "ReportSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The tables' first migrations are written from their column lists; a database made by the
// released statements must migrate unchanged, so each written statement must stay the released one.
TEST(ReleasedTablesTest, TheWrittenFirstMigrationsAreTheReleasedStatements)
{
    // The expected texts are spelled out instead of being built from the column lists, because a
    // text derived from the same list would change along with it and prove nothing. A column that
    // is new in a list must therefore stay out of the create statement and come through
    // AddColumnStatement(): patients has no email in the text below, and the second test expects
    // it as an ALTER TABLE.
    const struct {
        const char* table;
        // Brace initialization of the array keeps the reference valid through the loop, whether
        // the function called returns a reference or a temporary table.
        const EditableTable& written;
        // The marks {id} and {blob} are part of the expected text, so CreateTableStatement() must
        // leave them as they are. Column names keep their exact case, as in ReportDefId beside
        // patient_id, and so must a table-level rule such as the UNIQUE pair of report_templates
        // stay at the end.
        const char* released;
    } cases[] = {
        {"patients", PatientRecordTable(),
         "CREATE TABLE patients (patient_id {id}, code_number VARCHAR(40) NOT NULL DEFAULT '', "
         "code_number_type VARCHAR(10) NOT NULL DEFAULT '', birth_date BIGINT, name VARCHAR(200) NOT NULL, "
         "n_mark VARCHAR(2) NOT NULL DEFAULT '', sex VARCHAR(10) NOT NULL DEFAULT '', "
         "title VARCHAR(100) NOT NULL DEFAULT '', address1 VARCHAR(200) NOT NULL DEFAULT '', "
         "address2 VARCHAR(200) NOT NULL DEFAULT '', zip_code VARCHAR(20) NOT NULL DEFAULT '', "
         "city VARCHAR(100) NOT NULL DEFAULT '', country VARCHAR(100) NOT NULL DEFAULT '', "
         "home_phone VARCHAR(40) NOT NULL DEFAULT '', mobile_phone VARCHAR(40) NOT NULL DEFAULT '', "
         "fd_user_id INTEGER, fd_unit_id INTEGER, fd_status INTEGER NOT NULL DEFAULT 0, "
         "interpreter_needed BOOLEAN NOT NULL DEFAULT FALSE, deceased BOOLEAN NOT NULL DEFAULT FALSE, "
         "deceased_date BIGINT, private_patient BOOLEAN NOT NULL DEFAULT FALSE, "
         "double_registered BOOLEAN NOT NULL DEFAULT FALSE, created BIGINT NOT NULL)"},
        {"patient_addresses", PatientAddressesTable(),
         "CREATE TABLE patient_addresses (address_id {id}, "
         "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
         "domiciled BOOLEAN NOT NULL DEFAULT FALSE, address1 VARCHAR(200) NOT NULL DEFAULT '', "
         "address2 VARCHAR(200) NOT NULL DEFAULT '', zip_code VARCHAR(20) NOT NULL DEFAULT '', "
         "city VARCHAR(100) NOT NULL DEFAULT '', state VARCHAR(100) NOT NULL DEFAULT '', "
         "district VARCHAR(100) NOT NULL DEFAULT '', city_code VARCHAR(20) NOT NULL DEFAULT '', "
         "state_code VARCHAR(20) NOT NULL DEFAULT '', district_code VARCHAR(20) NOT NULL DEFAULT '', "
         "care_of VARCHAR(200) NOT NULL DEFAULT '')"},
        {"patient_relatives", RelativesTable(),
         "CREATE TABLE patient_relatives (relative_id {id}, "
         "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), relative_type_id INTEGER, "
         "custodian BOOLEAN NOT NULL DEFAULT FALSE, code_number VARCHAR(40), name VARCHAR(200) NOT NULL, "
         "birth_date BIGINT, birth_place VARCHAR(100), care_of VARCHAR(200), address1 VARCHAR(200), "
         "address2 VARCHAR(200), zip_code VARCHAR(20), city VARCHAR(100), country VARCHAR(100), "
         "state VARCHAR(100), phone_number VARCHAR(40), mobile_phone VARCHAR(40), email VARCHAR(100), "
         "work_phone VARCHAR(40), profession VARCHAR(100), language_id INTEGER, "
         "deceased BOOLEAN NOT NULL DEFAULT FALSE, deceased_date BIGINT)"},
        {"patient_employers", EmployersTable(),
         "CREATE TABLE patient_employers (employment_id {id}, "
         "patient_id INTEGER NOT NULL REFERENCES patients (patient_id), employer_id INTEGER NOT NULL, "
         "main_employer BOOLEAN NOT NULL DEFAULT FALSE, profession VARCHAR(100), work_phone VARCHAR(40), "
         "hired_nr VARCHAR(40), hired_from BIGINT, hired_to BIGINT, name VARCHAR(200), "
         "address1 VARCHAR(200), address2 VARCHAR(200), zip_code VARCHAR(20), city VARCHAR(100), "
         "country VARCHAR(100), state VARCHAR(100), phone_number VARCHAR(40), fax_number VARCHAR(40), "
         "email VARCHAR(100), home_page VARCHAR(200))"},
        {"addresses", AddressesTable(),
         "CREATE TABLE addresses (address_id {id}, name VARCHAR(200) NOT NULL, "
         "address1 VARCHAR(200) NOT NULL DEFAULT '', address2 VARCHAR(200) NOT NULL DEFAULT '', "
         "zip_code VARCHAR(20) NOT NULL DEFAULT '', city VARCHAR(100) NOT NULL DEFAULT '', "
         "state VARCHAR(100) NOT NULL DEFAULT '', district VARCHAR(100) NOT NULL DEFAULT '', "
         "country VARCHAR(100) NOT NULL DEFAULT '', phone_number VARCHAR(40) NOT NULL DEFAULT '', "
         "fax_number VARCHAR(40) NOT NULL DEFAULT '', email VARCHAR(100) NOT NULL DEFAULT '', "
         "home_page VARCHAR(200) NOT NULL DEFAULT '', eid VARCHAR(40), comment TEXT NOT NULL DEFAULT '', "
         "active BOOLEAN NOT NULL DEFAULT TRUE, user_code_sys_id INTEGER REFERENCES terms (term_id))"},
        {"address_persons", AddressPersonsTable(),
         "CREATE TABLE address_persons (person_id {id}, "
         "address_id INTEGER NOT NULL REFERENCES addresses (address_id), name VARCHAR(200) NOT NULL, "
         "title VARCHAR(100) NOT NULL DEFAULT '', phone_number VARCHAR(40) NOT NULL DEFAULT '', "
         "mobile_phone VARCHAR(40) NOT NULL DEFAULT '', email VARCHAR(100) NOT NULL DEFAULT '', "
         "pager VARCHAR(40) NOT NULL DEFAULT '', eid VARCHAR(40), comment TEXT NOT NULL DEFAULT '', "
         "active BOOLEAN NOT NULL DEFAULT TRUE)"},
        {"address_groups", AddressGroupsTable(),
         "CREATE TABLE address_groups (group_id {id}, group_name VARCHAR(100) NOT NULL DEFAULT '', "
         "user_id INTEGER REFERENCES users (user_id), unit_id INTEGER REFERENCES units (unit_id))"},
        {"report_definitions", ReportDefinitionsTable(),
         "CREATE TABLE report_definitions (ReportDefId {id}, "
         "ReportName VARCHAR(60) NOT NULL REFERENCES report_items (ReportName), "
         "Name VARCHAR(100) NOT NULL, Active BOOLEAN NOT NULL DEFAULT TRUE, Modified BIGINT, Template {blob})"},
        {"doc_forms", DocFormsTable(),
         "CREATE TABLE doc_forms (DocFormId {id}, FormName VARCHAR(100) NOT NULL, "
         "Active BOOLEAN NOT NULL DEFAULT TRUE, Modified BIGINT, Form {blob})"},
        {"report_templates", ReportTemplatesTable(),
         "CREATE TABLE report_templates (TemplateId {id}, TemplateGuid VARCHAR(38) NOT NULL, "
         "TemplateName VARCHAR(100) NOT NULL, Modified BIGINT, Template {blob}, "
         "UNIQUE (TemplateGuid, TemplateName))"},
    };
    // The statement becomes a std::string first, so the comparison is by content and not between
    // two pointers. It is exact: a swapped pair of columns, a second space or a lost DEFAULT ''
    // fails. EXPECT_EQ lets the loop go on, so one run reports all the tables that differ.
    for (const auto& c : cases)
        EXPECT_EQ(c.written.CreateTableStatement().toStdString(), c.released) << c.table;
}

// Columns a later release added are written as their released statements too.
TEST(ReleasedTablesTest, TheWrittenLaterColumnsAreTheReleasedStatements)
{
    // The columns that are NOT NULL here carry a default, since a table in use may already hold
    // rows that need a value: address_type gives the old rows 0, country gives them an empty text.
    // The columns added to patients are nullable instead, so old rows read NULL there.
    const struct {
        const EditableTable& written;
        // The column's name as the list has it; the table's name has no field of its own because
        // the expected statement contains it.
        const char* column;
        const char* released;
    } cases[] = {
        {PatientRecordTable(), "email", "ALTER TABLE patients ADD COLUMN email VARCHAR(100)"},
        {PatientRecordTable(), "work_phone", "ALTER TABLE patients ADD COLUMN work_phone VARCHAR(40)"},
        {PatientRecordTable(), "birth_place", "ALTER TABLE patients ADD COLUMN birth_place VARCHAR(100)"},
        {PatientRecordTable(), "comment", "ALTER TABLE patients ADD COLUMN comment TEXT"},
        {PatientRecordTable(), "fd_changed", "ALTER TABLE patients ADD COLUMN fd_changed BIGINT"},
        {PatientRecordTable(), "nationality_id", "ALTER TABLE patients ADD COLUMN nationality_id INTEGER"},
        {PatientRecordTable(), "marital_status_id", "ALTER TABLE patients ADD COLUMN marital_status_id INTEGER"},
        {PatientRecordTable(), "language_id", "ALTER TABLE patients ADD COLUMN language_id INTEGER"},
        {PatientRecordTable(), "double_reg_master_id",
         "ALTER TABLE patients ADD COLUMN double_reg_master_id INTEGER REFERENCES patients (patient_id)"},
        {PatientAddressesTable(), "address_type",
         "ALTER TABLE patient_addresses ADD COLUMN address_type INTEGER NOT NULL DEFAULT 0"},
        {PatientAddressesTable(), "active", "ALTER TABLE patient_addresses ADD COLUMN active BOOLEAN NOT NULL DEFAULT FALSE"},
        {PatientAddressesTable(), "country", "ALTER TABLE patient_addresses ADD COLUMN country VARCHAR(100) NOT NULL DEFAULT ''"},
        {PatientAddressesTable(), "phone_number",
         "ALTER TABLE patient_addresses ADD COLUMN phone_number VARCHAR(40) NOT NULL DEFAULT ''"},
    };
    // The names are plain ASCII, so fromLatin1 converts them without loss. The message prints only
    // the column, and the table can be read from the two statements that gtest prints.
    for (const auto& c : cases)
        EXPECT_EQ(c.written.AddColumnStatement(QString::fromLatin1(c.column)).toStdString(), c.released) << c.column;
}

} // namespace
} // namespace qor
