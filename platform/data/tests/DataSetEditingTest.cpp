#include "DataError.h"
#include "DataSet.h"
#include "DataSetTestData.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace qor {
namespace {

using test::AppendRows;
using test::CurrentId;
using test::DeltaRows;
using test::DefinePeople;
using test::FillFivePeople;
using test::IdsInView;

void ExpectDataError(const std::function<void()>& action, const QString& message)
{
    try {
        action();
        ADD_FAILURE() << "no DataError, expected: " << message.toStdString();
    } catch (const DataError& error) {
        EXPECT_EQ(error.Message(), message);
    }
}

// ---- definitions

TEST(DataSetDefinitionTest, FieldNamesAreCaseInsensitiveAndUnique)
{
    DataSet dataSet;
    dataSet.AddFieldDef({"PatientName", FieldType::String, 40});
    EXPECT_EQ(&dataSet.FieldByName("patientname"), &dataSet.FieldByName("PATIENTNAME"));
    EXPECT_EQ(dataSet.FieldByName("patientNAME").FieldName(), "PatientName");
    ExpectDataError([&] { dataSet.AddFieldDef({"PATIENTNAME", FieldType::Integer}); }, "Duplicate field name 'PATIENTNAME'");
    EXPECT_EQ(dataSet.FieldCount(), 1);
}

TEST(DataSetDefinitionTest, MissingFieldThrowsOrGivesNull)
{
    DataSet dataSet;
    DefinePeople(dataSet);
    ExpectDataError([&] { dataSet.FieldByName("Nope"); }, "Field 'Nope' not found");
    EXPECT_EQ(dataSet.FindField("Nope"), nullptr);
    EXPECT_EQ(dataSet.FindField("name"), &dataSet.FieldByIndex(1));
    EXPECT_THROW(dataSet.FieldByIndex(5), DataError);
}

TEST(DataSetDefinitionTest, DefinitionsAreFixedOnceRowsExist)
{
    DataSet dataSet;
    DefinePeople(dataSet);
    AppendRows(dataSet, {{1}});
    ExpectDataError(
        [&] {
            dataSet.AddFieldDef({"Extra", FieldType::Integer});
        },
        "Field definitions cannot change once the dataset holds rows");
    dataSet.Delete();
    dataSet.AddFieldDef({"Extra", FieldType::Integer});
    EXPECT_EQ(dataSet.FieldCount(), 6);
}

TEST(DataSetDefinitionTest, RejectsEmptyNamesAndNegativeSizesAndKeepsSizeForStringsOnly)
{
    DataSet dataSet;
    EXPECT_THROW(dataSet.AddFieldDef({" ", FieldType::Integer}), DataError);
    EXPECT_THROW(dataSet.AddFieldDef({"Code", FieldType::String, -1}), DataError);
    dataSet.AddFieldDef({"Code", FieldType::String, 8});
    dataSet.AddFieldDef({"Count", FieldType::Integer, 8});
    EXPECT_EQ(dataSet.FieldByName("Code").Size(), 8);
    EXPECT_EQ(dataSet.FieldByName("Count").Size(), 0);
}

TEST(DataSetDefinitionTest, FieldsStayValidAsRowsComeAndGo)
{
    DataSet dataSet;
    DefinePeople(dataSet);
    Field& name = dataSet.FieldByName("Name");
    AppendRows(dataSet, {{1, "Ann"}, {2, "Bob"}});
    EXPECT_EQ(&name, &dataSet.FieldByName("Name"));
    EXPECT_EQ(name.AsString(), "Bob");
    dataSet.First();
    EXPECT_EQ(name.AsString(), "Ann");
}

// ---- states and their errors

class DataSetStateTest : public ::testing::Test {
protected:
    void SetUp() override { FillFivePeople(m_people); }

    DataSet m_people;
};

TEST_F(DataSetStateTest, WritingInBrowseStateThrowsAndChangesNothing)
{
    ExpectDataError([&] { m_people.FieldByName("Name").SetValue("X"); }, "Dataset not in edit or insert mode");
    ExpectDataError([&] { m_people.FieldByName("Name").Clear(); }, "Dataset not in edit or insert mode");
    EXPECT_EQ(m_people.FieldByName("Name").AsString(), "anna");
}

TEST_F(DataSetStateTest, EditAndDeleteOnAnEmptyDataSetThrow)
{
    DataSet empty;
    DefinePeople(empty);
    ExpectDataError([&] { empty.Edit(); }, "Cannot perform this operation on an empty dataset");
    ExpectDataError([&] { empty.Delete(); }, "Cannot perform this operation on an empty dataset");
    EXPECT_EQ(empty.State(), DataSetState::Browse);
}

TEST_F(DataSetStateTest, EditOnAViewThatFiltersEverythingOutThrows)
{
    m_people.SetFilter([](const Record&) { return false; });
    m_people.SetFiltered(true);
    EXPECT_THROW(m_people.Edit(), DataError);
}

TEST_F(DataSetStateTest, PostChecksRequiredFieldsAndKeepsTheInsert)
{
    m_people.Append();
    m_people.FieldByName("Name").SetValue("Nobody");
    ExpectDataError([&] { m_people.Post(); }, "Field 'ID' must have a value");
    EXPECT_EQ(m_people.State(), DataSetState::Insert);
    EXPECT_EQ(m_people.FieldByName("Name").AsString(), "Nobody");
    m_people.FieldByName("ID").SetValue(6);
    m_people.Post();
    EXPECT_EQ(m_people.RecordCount(), 6);
}

TEST_F(DataSetStateTest, BeforePostThrowingKeepsTheEditAndTheStoredRow)
{
    m_people.BeforePost = [](DataSet&) { throw std::runtime_error("vetoed"); };
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("Changed");
    EXPECT_THROW(m_people.Post(), std::runtime_error);
    EXPECT_EQ(m_people.State(), DataSetState::Edit);
    EXPECT_EQ(m_people.FieldByName("Name").AsString(), "Changed");
    const auto clone = m_people.Clone();
    EXPECT_EQ(clone->FieldByName("Name").AsString(), "anna");
    EXPECT_EQ(clone->UpdateStatus(), RowStatus::Unchanged);
}

TEST_F(DataSetStateTest, EventsFireInOrderAroundPostAndDelete)
{
    QStringList events;
    m_people.BeforePost = [&](DataSet& d) { events << "BeforePost:" + d.FieldByName("Name").AsString(); };
    m_people.AfterPost = [&](DataSet& d) { events << "AfterPost:" + QString::number(int(d.State())); };
    m_people.BeforeDelete = [&](DataSet& d) { events << "BeforeDelete:" + QString::number(CurrentId(d)); };
    m_people.AfterDelete = [&](DataSet& d) { events << "AfterDelete:" + QString::number(CurrentId(d)); };
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("Anne");
    m_people.Post();
    m_people.Delete();
    EXPECT_EQ(events, QStringList({"BeforePost:Anne", "AfterPost:0", "BeforeDelete:1", "AfterDelete:2"}));
}

TEST_F(DataSetStateTest, BeforeDeleteThrowingKeepsTheRecord)
{
    m_people.BeforeDelete = [](DataSet&) { throw std::runtime_error("vetoed"); };
    EXPECT_THROW(m_people.Delete(), std::runtime_error);
    EXPECT_EQ(m_people.RecordCount(), 5);
    EXPECT_EQ(CurrentId(m_people), 1);
}

TEST_F(DataSetStateTest, PostAndCancelDoNothingInBrowseState)
{
    int posts = 0;
    m_people.BeforePost = [&](DataSet&) { ++posts; };
    m_people.Post();
    m_people.Cancel();
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(m_people.State(), DataSetState::Browse);
}

// ---- insert, append, cancel, delete

class DataSetInsertTest : public DataSetStateTest {};

TEST_F(DataSetInsertTest, InsertGoesBeforeTheCurrentRecordAndAppendAfterTheLast)
{
    m_people.MoveBy(1); // ID 2
    m_people.Insert();
    m_people.FieldByName("ID").SetValue(10);
    m_people.Post();
    EXPECT_EQ(CurrentId(m_people), 10);
    EXPECT_EQ(m_people.RecNo(), 2);
    m_people.Append();
    m_people.FieldByName("ID").SetValue(11);
    m_people.Post();
    EXPECT_EQ(m_people.RecNo(), 7);
    EXPECT_EQ(IdsInView(m_people), QList<int>({1, 10, 2, 3, 4, 5, 11}));
}

TEST_F(DataSetInsertTest, InsertIntoAnEmptyDataSet)
{
    DataSet empty;
    DefinePeople(empty);
    empty.Insert();
    EXPECT_FALSE(empty.IsEmpty());
    EXPECT_EQ(empty.RecNo(), 0);
    empty.FieldByName("ID").SetValue(1);
    empty.Post();
    EXPECT_EQ(empty.RecNo(), 1);
    EXPECT_EQ(empty.RecordCount(), 1);
}

TEST_F(DataSetInsertTest, CancelDropsTheNewRecordAndReturnsToThePreviousOne)
{
    m_people.MoveBy(2); // ID 3
    m_people.Insert();
    m_people.FieldByName("ID").SetValue(10);
    m_people.Cancel();
    EXPECT_EQ(m_people.State(), DataSetState::Browse);
    EXPECT_EQ(CurrentId(m_people), 3);
    EXPECT_EQ(m_people.RecordCount(), 5);
    EXPECT_TRUE(DeltaRows(m_people).isEmpty());
}

TEST_F(DataSetInsertTest, CancelOfAnEditRestoresTheStoredValues)
{
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("Changed");
    m_people.Cancel();
    EXPECT_EQ(m_people.FieldByName("Name").AsString(), "anna");
    EXPECT_EQ(m_people.UpdateStatus(), RowStatus::Unchanged);
}

TEST_F(DataSetInsertTest, OnNewRecordSetsDefaults)
{
    m_people.OnNewRecord = [](DataSet& d) { d.FieldByName("City").SetValue("Tromsø"); };
    m_people.Append();
    EXPECT_EQ(m_people.FieldByName("City").AsString(), "Tromsø");
    EXPECT_TRUE(m_people.FieldByName("ID").IsNull());
}

TEST_F(DataSetInsertTest, OnNewRecordThrowingCancelsTheInsert)
{
    m_people.MoveBy(1);
    m_people.OnNewRecord = [](DataSet&) { throw std::runtime_error("no defaults"); };
    EXPECT_THROW(m_people.Insert(), std::runtime_error);
    EXPECT_EQ(m_people.State(), DataSetState::Browse);
    EXPECT_EQ(CurrentId(m_people), 2);
    EXPECT_EQ(m_people.RecordCount(), 5);
}

TEST_F(DataSetInsertTest, DeleteWhileInsertingCancelsTheInsert)
{
    m_people.Append();
    m_people.Delete();
    EXPECT_EQ(m_people.State(), DataSetState::Browse);
    EXPECT_EQ(m_people.RecordCount(), 5);
    EXPECT_EQ(CurrentId(m_people), 1);
}

TEST_F(DataSetInsertTest, DeleteMakesTheNextRecordCurrentOrThePreviousAtTheEnd)
{
    m_people.MoveBy(1);
    m_people.Delete();
    EXPECT_EQ(CurrentId(m_people), 3);
    EXPECT_FALSE(m_people.Eof());
    m_people.Last();
    m_people.Delete();
    EXPECT_EQ(CurrentId(m_people), 4);
    EXPECT_TRUE(m_people.Eof());
    EXPECT_EQ(m_people.RecordCount(), 3);
}

TEST_F(DataSetInsertTest, MovingTheCursorPostsAPendingEdit)
{
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("Anne");
    m_people.Next();
    EXPECT_EQ(m_people.State(), DataSetState::Browse);
    m_people.First();
    EXPECT_EQ(m_people.FieldByName("Name").AsString(), "Anne");
}

TEST_F(DataSetInsertTest, AFailedPostStopsTheCursorMove)
{
    m_people.Append();
    EXPECT_THROW(m_people.First(), DataError);
    EXPECT_EQ(m_people.State(), DataSetState::Insert);
    EXPECT_THROW(m_people.Locate("ID", 3), DataError);
    EXPECT_EQ(m_people.State(), DataSetState::Insert);
}

// ---- row status and original values

class DataSetRowStatusTest : public DataSetStateTest {};

TEST_F(DataSetRowStatusTest, PostedEditMakesARowModifiedAndKeepsTheFirstOriginal)
{
    Field& name = m_people.FieldByName("Name");
    EXPECT_EQ(name.OldValue(), "anna");
    m_people.Edit();
    name.SetValue("Anne");
    EXPECT_EQ(name.OldValue(), "anna");
    m_people.Post();
    EXPECT_EQ(m_people.UpdateStatus(), RowStatus::Modified);
    m_people.Edit();
    name.SetValue("Annie");
    m_people.Post();
    EXPECT_EQ(name.AsString(), "Annie");
    EXPECT_EQ(name.OldValue(), "anna");
    EXPECT_EQ(m_people.FieldByName("Born").OldValue(), m_people.FieldByName("Born").Value());
}

TEST_F(DataSetRowStatusTest, EditThatChangesNothingLeavesTheRowUnchanged)
{
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("anna");
    m_people.Post();
    EXPECT_EQ(m_people.UpdateStatus(), RowStatus::Unchanged);
}

TEST_F(DataSetRowStatusTest, MarkModifiedPutsAnUnchangedRowIntoTheDeltaAsItIsAndLeavesOthersAlone)
{
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("anna"); // pending, unchanged
    m_people.MarkModified();
    EXPECT_EQ(m_people.State(), DataSetState::Browse);
    EXPECT_EQ(m_people.UpdateStatus(), RowStatus::Modified);
    const QCborArray delta = DeltaRows(m_people);
    ASSERT_EQ(delta.size(), 1);
    EXPECT_EQ(delta[0].toArray()[0].toInteger(), qint64(RowStatus::Modified));
    EXPECT_EQ(delta[0].toArray()[1 + 1].toString(), "anna");
    EXPECT_EQ(delta[0].toArray()[1 + 5 + 1].toString(), "anna");

    AppendRows(m_people, {{6, "Dora"}});
    m_people.MarkModified();
    EXPECT_EQ(m_people.UpdateStatus(), RowStatus::New);
    DataSet empty;
    empty.AddFieldDef({"ID", FieldType::Integer});
    empty.MarkModified();
    EXPECT_TRUE(DeltaRows(empty).isEmpty());
}

TEST_F(DataSetRowStatusTest, NewRowStaysNewWhenEditedAndHasNoOriginal)
{
    m_people.Append();
    EXPECT_EQ(m_people.UpdateStatus(), RowStatus::New);
    m_people.FieldByName("ID").SetValue(6);
    m_people.Post();
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("Dora");
    m_people.Post();
    EXPECT_EQ(m_people.UpdateStatus(), RowStatus::New);
    EXPECT_FALSE(m_people.FieldByName("ID").OldValue().isValid());
}

TEST_F(DataSetRowStatusTest, DeletedNewRowLeavesNoTraceButDeletedLoadedRowStaysInTheDelta)
{
    AppendRows(m_people, {{6, "Dora"}});
    m_people.Delete();
    EXPECT_TRUE(DeltaRows(m_people).isEmpty());
    m_people.First();
    m_people.Delete();
    EXPECT_EQ(m_people.RecordCount(), 4);
    EXPECT_EQ(CurrentId(m_people), 2);
    const QCborArray delta = DeltaRows(m_people);
    ASSERT_EQ(delta.size(), 1);
    const QCborArray deleted = delta[0].toArray();
    EXPECT_EQ(deleted[0].toInteger(), qint64(RowStatus::Deleted));
    EXPECT_EQ(deleted[1 + 5].toInteger(), 1);         // original ID
    EXPECT_EQ(deleted[1 + 5 + 1].toString(), "anna"); // original Name
}

TEST_F(DataSetRowStatusTest, AcceptChangesMakesEverythingUnchanged)
{
    m_people.Edit();
    m_people.FieldByName("Name").SetValue("Anne");
    m_people.Post();
    m_people.Next();
    m_people.Delete();
    AppendRows(m_people, {{6, "Dora"}});
    m_people.AcceptChanges();
    EXPECT_EQ(IdsInView(m_people), QList<int>({1, 3, 4, 5, 6}));
    for (m_people.First(); !m_people.Eof(); m_people.Next()) {
        EXPECT_EQ(m_people.UpdateStatus(), RowStatus::Unchanged);
        EXPECT_EQ(m_people.FieldByName("Name").OldValue(), m_people.FieldByName("Name").Value());
    }
    EXPECT_TRUE(DeltaRows(m_people).isEmpty());
}

} // namespace
} // namespace qor
