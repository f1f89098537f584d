/*
 * Checks how pipelines are found and read: lookup of pipeline and field names in a DataContext,
 * master-detail links, and the row walking that PipelineCursors does over them. The resolve tests
 * build their pipelines over a dataset without rows, while the link and cursor tests use the
 * filled ReportData. In the cursor tests Rows gives bookmarks, Walk makes one of them current for
 * that cursors object, and Value then reads from it. Before the first Walk, Value falls back to
 * the dataset's own current record.
 */
#include "PipelineCursors.h"
#include "QtPrinters.h"
#include "ReportError.h"
#include "ReportPipeline.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class PipelineResolveTest : public ::testing::Test {
protected:
    // No rows are needed, since these tests look up names only. Declared before context, so it
    // outlives the pipelines that were made from it.
    std::unique_ptr<DataSet> data = test::MakeDataSet({{"Id", FieldType::Integer}, {"Name", FieldType::String}}, {});
    DataContext context;
};

TEST_F(PipelineResolveTest, FindsByNameBeforeUserName)
{
    const Pipeline& main = context.AddPipeline("MainDataSet", "XData1", *data);
    const Pipeline& extra = context.AddPipeline("XData1", "Journal", *data);

    // "XData1" is the user name of main and the name of extra. The name wins, although main was
    // added first.
    EXPECT_EQ(&context.Resolve("XData1"), &extra);
    EXPECT_EQ(&context.Resolve("maindataset"), &main);
    EXPECT_EQ(&context.Resolve("Journal"), &extra);
}

TEST_F(PipelineResolveTest, RefusesASharedUserNameAndAnUnknownName)
{
    context.AddPipeline("XData1", "Warning", *data);
    context.AddPipeline("XData2", "Warning", *data);

    try {
        context.Resolve("Warning");
        // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
        FAIL();
    } catch (const ReportError& error) {
        EXPECT_EQ(error.Fault(), ReportFault::AmbiguousPipeline);
        EXPECT_EQ(error.Message(), "The pipeline name \"Warning\" is ambiguous.");
    }
    try {
        context.Resolve("Nothing");
        FAIL();
    } catch (const ReportError& error) {
        EXPECT_EQ(error.Fault(), ReportFault::UnknownPipeline);
    }
}

TEST_F(PipelineResolveTest, ResolvesFieldsByAliasThenName)
{
    Pipeline& pipeline = context.AddPipeline("P", "P", *data);
    pipeline.AddFieldAlias("Namn", "Name");
    pipeline.AddFieldAlias("Namn", "Id"); // first alias wins
    pipeline.AddFieldAlias("Name", "Id"); // an alias comes before a field of that name

    EXPECT_EQ(pipeline.ResolveField("namn"), "Name");
    EXPECT_EQ(pipeline.ResolveField("Name"), "Id");
    EXPECT_EQ(pipeline.ResolveField("id"), "Id");
    EXPECT_EQ(pipeline.ResolveField("Missing"), "");
    EXPECT_EQ(pipeline.AliasOf("name"), "Namn") << "as written, found without regard to case";
    EXPECT_EQ(pipeline.AliasOf("Missing"), "");
}

TEST(PipelineLinkTest, LinkTurnsSkipWhenEmptyOffAndSplitsTheFields)
{
    test::ReportData data;
    // Checked before linking, so that the false further down is known to come from LinkToMaster.
    EXPECT_TRUE(data.journalPipeline->SkipWhenEmpty());
    data.journalPipeline->LinkToMaster(*data.warningPipeline, "DatarowId; Category");
    EXPECT_FALSE(data.journalPipeline->SkipWhenEmpty());
    EXPECT_EQ(data.journalPipeline->Master(), data.warningPipeline);
    EXPECT_EQ(data.journalPipeline->RelationFields(), QStringList({"DatarowId", "Category"}));
}

class PipelineCursorsTest : public ::testing::Test {
protected:
    QStringList WalkTexts(const Pipeline& pipeline, PipelineCursors& cursors, const QString& field)
    {
        QStringList texts;
        // Rows is evaluated once, before the first Walk, so walking cannot change the list being
        // looped over. Afterwards the pipeline stays on its last row.
        for (const Bookmark& row : cursors.Rows(pipeline)) {
            cursors.Walk(pipeline, row);
            texts << cursors.Value(pipeline, field).toString();
        }
        return texts;
    }

    test::ReportData data;
};

TEST_F(PipelineCursorsTest, ReadsFilterAndSortWhenMadeAndNeverMovesTheDataSet)
{
    data.warnings->Next(); // "Latex allergy" is the module's current record
    int scrolls = 0;
    data.warnings->AfterScroll = [&](DataSet&) { ++scrolls; };
    data.warnings->SetFilter([](const Record& r) { return r["Category"].AsString() == "B"; });
    data.warnings->SetFiltered(true);
    data.warnings->SetSort("Text DESC");
    // Setting the filter and sort may scroll the dataset itself, so the count restarts here and
    // covers only what the cursors do.
    scrolls = 0;
    const int recNo = data.warnings->RecNo();

    PipelineCursors cursors(data.context);
    // Category B keeps Pacemaker and Diabetes, and the descending sort puts Pacemaker first.
    EXPECT_EQ(WalkTexts(*data.warningPipeline, cursors, "Text"), QStringList({"Pacemaker", "Diabetes"}));
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(data.warnings->RecNo(), recNo);
}

TEST_F(PipelineCursorsTest, AnUnwalkedPipelineGivesTheCurrentRecord)
{
    data.warnings->Last();
    PipelineCursors cursors(data.context);
    EXPECT_EQ(cursors.Value(*data.warningPipeline, "Text"), QVariant("Diabetes"));

    cursors.Walk(*data.warningPipeline, cursors.Rows(*data.warningPipeline).front());
    EXPECT_EQ(cursors.Value(*data.warningPipeline, "Text"), QVariant("Penicillin allergy"));
}

TEST_F(PipelineCursorsTest, DetailRowsFollowTheMastersCurrentRecord)
{
    data.LinkJournal();
    PipelineCursors cursors(data.context);
    const std::vector<Bookmark> masters = cursors.Rows(*data.warningPipeline);
    QStringList notes;
    for (const Bookmark& master : masters) {
        cursors.Walk(*data.warningPipeline, master);
        // The journal's Rows are asked for again after each master Walk, because they depend on
        // the master row that is current in these cursors.
        notes << WalkTexts(*data.journalPipeline, cursors, "Note").join(u'+');
    }
    // Warning 1 has two notes and warning 2 has none, which shows as an empty text between the
    // others.
    EXPECT_EQ(notes, QStringList({"Tested 2019+Confirmed 2021", "", "Model X2", "Type 1"}));
}

TEST_F(PipelineCursorsTest, ADetailThatSkipsWhenEmptyHoldsBackMastersWithoutRows)
{
    data.LinkJournal();
    // Must come after LinkJournal, because linking turns the flag off.
    data.journalPipeline->SetSkipWhenEmpty(true);
    PipelineCursors cursors(data.context);
    QStringList printable;
    for (const Bookmark& master : cursors.Rows(*data.warningPipeline)) {
        cursors.Walk(*data.warningPipeline, master);
        if (cursors.HasRequiredDetails(*data.warningPipeline))
            printable << cursors.Value(*data.warningPipeline, "DatarowId").toString();
    }
    // Warning 2 is held back, being the only one without a journal row.
    EXPECT_EQ(printable, QStringList({"1", "3", "4"}));
}

} // namespace
} // namespace qor
