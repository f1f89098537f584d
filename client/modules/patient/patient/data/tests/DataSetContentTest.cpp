/*
 * Checks ReplaceDataSetContent against a target that already has rows, pending changes, handlers
 * and a filter. The fixture prepares that target, Result builds a source with other fields, and
 * RowsOf reads back what is visible after the load. The cases cover the rows and their status, the
 * field definitions, events and cursor, filter and open edit, and a conversion that fails halfway.
 */
#include "DataSetContent.h"

#include "DataError.h"
#include "DataSet.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Values go to the fields by position; fields beyond the end of the list stay null.
void AppendRow(DataSet& rows, const QVariantList& values)
{
    rows.Append();
    for (int index = 0; index < values.size(); ++index)
        rows.FieldByIndex(index).SetValue(values[index]);
    rows.Post();
}

std::unique_ptr<DataSet> Result(const QList<QVariantList>& rows)
{
    auto result = std::make_unique<DataSet>();
    result->AddFieldDef({QStringLiteral("PatientID"), FieldType::Integer});
    result->AddFieldDef({QStringLiteral("Name"), FieldType::String, 40});
    for (const QVariantList& row : rows)
        AppendRow(*result, row);
    // Makes the rows count as loaded; until then they are inserts in the delta.
    result->AcceptChanges();
    return result;
}

// Sees just the rows the filter lets through and leaves the cursor at Eof, so a test that looks at
// a record afterwards must call First again.
QList<QVariantList> RowsOf(DataSet& rows)
{
    QList<QVariantList> values;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        QVariantList row;
        for (Field* field : rows.Fields())
            row.append(field->Value());
        values.append(row);
    }
    return values;
}

// A dataset the caller already loaded once and then changed.
class DataSetContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Spelled in lower case, while the source has "PatientID": the names must match regardless
        // of case, or the load would add a second id column.
        m_into.AddFieldDef({QStringLiteral("patientid"), FieldType::Integer});
        m_into.AddFieldDef({QStringLiteral("Marked"), FieldType::Boolean});
        AppendRow(m_into, {1, true});
        AppendRow(m_into, {2, false});
        m_into.AcceptChanges();
        m_into.First();
        // Removing row 1 and adding row 3 leaves a delete and an insert in the delta, which the
        // load has to drop.
        m_into.Delete();
        AppendRow(m_into, {3, true});
    }

    DataSet m_into;
};

TEST_F(DataSetContentTest, TheResultRowsReplaceEveryRowAsLoaded)
{
    auto result = Result({{10, QStringLiteral("Berg")}, {11, QVariant()}});
    ReplaceDataSetContent(m_into, *result);
    // Marked is null in both rows, as the source has no such field.
    EXPECT_EQ(RowsOf(m_into), (QList<QVariantList>{{10, QVariant(), QStringLiteral("Berg")}, {11, QVariant(), QVariant()}}));
    EXPECT_TRUE(m_into.DeltaRows().isEmpty());
    m_into.First();
    EXPECT_EQ(m_into.UpdateStatus(), RowStatus::Unchanged);
}

TEST_F(DataSetContentTest, KeepsItsDefinitionsAndGainsTheMissingOnes)
{
    auto result = Result({});
    ReplaceDataSetContent(m_into, *result);
    QStringList names;
    for (const FieldDef& def : m_into.FieldDefs())
        names.append(def.name);
    EXPECT_EQ(names, (QStringList{"patientid", "Marked", "Name"}));
    EXPECT_TRUE(m_into.IsEmpty());
}

TEST_F(DataSetContentTest, EndsOnTheFirstRecordAndFiresNoEventsWhileLoading)
{
    int events = 0;
    int scrollsAfterLoad = 0;
    m_into.OnNewRecord = [&](DataSet&) { ++events; };
    m_into.BeforePost = [&](DataSet&) { ++events; };
    m_into.AfterPost = [&](DataSet&) { ++events; };
    m_into.BeforeDelete = [&](DataSet&) { ++events; };
    m_into.AfterDelete = [&](DataSet&) { ++events; };
    // Counts just the scrolls that land on patient 10, so the total of 1 stands for the move to
    // the first record after the load.
    m_into.AfterScroll = [&](DataSet& rows) { scrollsAfterLoad += rows.FieldByName("PatientID").AsInteger() == 10; };
    auto result = Result({{10, QStringLiteral("Berg")}, {11, QStringLiteral("Lund")}});
    ReplaceDataSetContent(m_into, *result);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(m_into.RecNo(), 1);
    EXPECT_EQ(scrollsAfterLoad, 1);
    // Appending fires OnNewRecord but posts nothing, hence exactly one event.
    m_into.Append();
    EXPECT_EQ(events, 1) << "the handlers are given back";
}

TEST_F(DataSetContentTest, RowsHiddenByTheFilterAndAPendingEditGoToo)
{
    m_into.SetFilter([](const Record& row) { return row[QStringLiteral("Marked")].AsBoolean(); });
    m_into.SetFiltered(true);
    // Row 1 is deleted and row 2 is not marked, so this lands on patient 3.
    m_into.First();
    m_into.Edit();
    m_into.FieldByName("PatientID").SetAsInteger(99);
    auto result = Result({{10, QStringLiteral("Berg")}});
    ReplaceDataSetContent(m_into, *result);
    EXPECT_EQ(m_into.State(), DataSetState::Browse);
    EXPECT_TRUE(m_into.Filtered());
    EXPECT_TRUE(m_into.IsEmpty()) << "the loaded row is not marked";
    m_into.SetFiltered(false);
    EXPECT_EQ(RowsOf(m_into), (QList<QVariantList>{{10, QVariant(), QStringLiteral("Berg")}}));
}

TEST_F(DataSetContentTest, AValueThatDoesNotConvertLeavesTheDatasetEmpty)
{
    auto result = std::make_unique<DataSet>();
    // The first text converts to a Boolean and the second does not, so the failure comes when one
    // row is already in; that row must go too.
    result->AddFieldDef({QStringLiteral("Marked"), FieldType::String, 10});
    AppendRow(*result, {QStringLiteral("true")});
    AppendRow(*result, {QStringLiteral("not a flag")});
    EXPECT_THROW(ReplaceDataSetContent(m_into, *result), DataError);
    EXPECT_EQ(m_into.State(), DataSetState::Browse);
    EXPECT_TRUE(m_into.IsEmpty());
    EXPECT_TRUE(m_into.DeltaRows().isEmpty());
}

} // namespace
} // namespace qor
