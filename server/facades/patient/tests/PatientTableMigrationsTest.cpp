#include "EditPatientRelations.h"
#include "EditableTable.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The tables' first migrations are written from their column lists now; a database made by the
// released statements must migrate unchanged, so the written statement must stay the released one.
TEST(PatientTableMigrationsTest, TheWrittenFirstMigrationsAreTheReleasedStatements)
{
    const struct {
        const char* table;
        const EditableTable& written;
        const char* released;
    } cases[] = {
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.written.CreateTableStatement().toStdString(), c.released) << c.table;
}

// Each kind of column the statement writes, and a text default with a quote in it.
TEST(PatientTableMigrationsTest, ColumnsTakeTheirTypeNullRuleAndDefault)
{
    const EditableTable table{
        QStringLiteral("notes"),
        {{QStringLiteral("note_id"), {QStringLiteral("NoteID"), FieldType::Integer}},
         {QStringLiteral("patient_id"), {QStringLiteral("PatientID"), FieldType::Integer}},
         {QStringLiteral("title"), {QStringLiteral("Title"), FieldType::String, 30}, QStringLiteral("it's")},
         {QStringLiteral("body"), {QStringLiteral("Body"), FieldType::Memo}, {}, true},
         {QStringLiteral("rank"), {QStringLiteral("Rank"), FieldType::Integer}, 3},
         {QStringLiteral("picture"), {QStringLiteral("Picture"), FieldType::Blob}},
         {QStringLiteral("written"), {QStringLiteral("Written"), FieldType::DateTime}}},
        QStringLiteral("patient_id"),
        QStringLiteral("patients (patient_id)")};
    EXPECT_EQ(table.CreateTableStatement().toStdString(),
              "CREATE TABLE notes (note_id {id}, patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
              "title VARCHAR(30) NOT NULL DEFAULT 'it''s', body TEXT NOT NULL, rank INTEGER NOT NULL DEFAULT 3, "
              "picture {blob}, written BIGINT)");
}

} // namespace
} // namespace qor
