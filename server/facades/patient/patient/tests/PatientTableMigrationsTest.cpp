#include "EditableTable.h"
#include "Error.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Each kind of column the statement writes, a text default with a quote in it, a reference and
// the table's constraints.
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
         {QStringLiteral("written"), {QStringLiteral("Written"), FieldType::DateTime}},
         {QStringLiteral("kind_id"), {QStringLiteral("KindID"), FieldType::Integer}, {}, true, QStringLiteral("kinds (kind_id)")},
         {QStringLiteral("shown"), {QStringLiteral("Shown"), FieldType::Boolean}, true},
         {QStringLiteral("topic_id"),
          {QStringLiteral("TopicID"), FieldType::Integer},
          {},
          false,
          QStringLiteral("terms (term_id)")}},
        QStringLiteral("patient_id"),
        QStringLiteral("patients (patient_id)"),
        {QStringLiteral("UNIQUE (patient_id, title)")}};
    EXPECT_EQ(table.CreateTableStatement().toStdString(),
              "CREATE TABLE notes (note_id {id}, patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
              "title VARCHAR(30) NOT NULL DEFAULT 'it''s', body TEXT NOT NULL, rank INTEGER NOT NULL DEFAULT 3, "
              "picture {blob}, written BIGINT, kind_id INTEGER NOT NULL REFERENCES kinds (kind_id), "
              "shown BOOLEAN NOT NULL DEFAULT TRUE, topic_id INTEGER REFERENCES terms (term_id), "
              "UNIQUE (patient_id, title))");
}

// The first migration takes the columns it names in its order, kept columns too; the others are
// added later, each by its own statement. A column the table does not have is an error.
TEST(PatientTableMigrationsTest, TheFirstMigrationsColumnsComeInTheirReleasedOrder)
{
    const EditableTable table{QStringLiteral("visits"),
                              {{QStringLiteral("visit_id"), {QStringLiteral("VisitID"), FieldType::Integer}},
                               {QStringLiteral("reason"), {QStringLiteral("Reason"), FieldType::String, 40}},
                               {QStringLiteral("seen"), {QStringLiteral("Seen"), FieldType::Boolean}, false}},
                              {},
                              {},
                              {},
                              {{QStringLiteral("old_room"), {QStringLiteral("OldRoom"), FieldType::String, 10}, QString()}},
                              {QStringLiteral("visit_id"), QStringLiteral("old_room"), QStringLiteral("reason")}};
    EXPECT_EQ(table.CreateTableStatement().toStdString(),
              "CREATE TABLE visits (visit_id {id}, old_room VARCHAR(10) NOT NULL DEFAULT '', reason VARCHAR(40))");
    EXPECT_EQ(table.AddColumnStatement(QStringLiteral("seen")).toStdString(),
              "ALTER TABLE visits ADD COLUMN seen BOOLEAN NOT NULL DEFAULT FALSE");
    EXPECT_EQ(table.Fields().size(), 3) << "a kept column travels in no dataset";
    EXPECT_FALSE(table.SelectList().contains(QStringLiteral("old_room")));
    EXPECT_THROW(table.AddColumnStatement(QStringLiteral("room")), Exception);
}

} // namespace
} // namespace qor
