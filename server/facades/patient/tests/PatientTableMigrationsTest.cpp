/*
 * Compares the CREATE TABLE text that EditableTable builds for a made-up table with the full
 * expected statement, so a change in column order or in a clause shows up. No database takes part.
 */
#include "EditableTable.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Each kind of column the statement writes, a text default with a quote in it, a reference and
// the table's constraints.
TEST(PatientTableMigrationsTest, ColumnsTakeTheirTypeNullRuleAndDefault)
{
    // After the name and the field come the default, the required flag and the reference. A
    // default alone is enough for NOT NULL: rank with 3 becomes INTEGER NOT NULL DEFAULT 3, while
    // written, with neither default nor flag, may be null. patient_id says nothing of this itself;
    // its NOT NULL and its reference come from the two table arguments after the column list.
    const EditableTable table{
        QStringLiteral("notes"),
        {{QStringLiteral("note_id"), {QStringLiteral("NoteID"), FieldType::Integer}},
         {QStringLiteral("patient_id"), {QStringLiteral("PatientID"), FieldType::Integer}},
         {QStringLiteral("title"), {QStringLiteral("Title"), FieldType::String, 30}, QStringLiteral("it's")},
         {QStringLiteral("body"), {QStringLiteral("Body"), FieldType::Memo}, {}, true},
         {QStringLiteral("rank"), {QStringLiteral("Rank"), FieldType::Integer}, 3},
         {QStringLiteral("picture"), {QStringLiteral("Picture"), FieldType::Blob}},
         {QStringLiteral("written"), {QStringLiteral("Written"), FieldType::DateTime}},
         {QStringLiteral("kind_id"), {QStringLiteral("KindID"), FieldType::Integer}, {}, true, QStringLiteral("kinds (kind_id)")},
         {QStringLiteral("shown"), {QStringLiteral("Shown"), FieldType::Boolean}, true},
         {QStringLiteral("topic_id"), {QStringLiteral("TopicID"), FieldType::Integer}, {}, false, QStringLiteral("terms (term_id)")}},
        QStringLiteral("patient_id"),
        QStringLiteral("patients (patient_id)"),
        {QStringLiteral("UNIQUE (patient_id, title)")}};
    // {id} and {blob} stay in the text as placeholders for the column type, and the quote in the
    // default it's is doubled as SQL requires.
    EXPECT_EQ(table.CreateTableStatement().toStdString(),
              "CREATE TABLE notes (note_id {id}, patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
              "title VARCHAR(30) NOT NULL DEFAULT 'it''s', body TEXT NOT NULL, rank INTEGER NOT NULL DEFAULT 3, "
              "picture {blob}, written BIGINT, kind_id INTEGER NOT NULL REFERENCES kinds (kind_id), "
              "shown BOOLEAN NOT NULL DEFAULT TRUE, topic_id INTEGER REFERENCES terms (term_id), "
              "UNIQUE (patient_id, title))");
}

} // namespace
} // namespace qor
