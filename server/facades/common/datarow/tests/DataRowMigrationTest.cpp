/*
 * Checks that a column added to a module in a later release reaches a database that already holds
 * rows. SetUp builds the first release's table and stores one note through the facade; the test
 * then applies the later module's migrations to the same database and reads and writes through
 * DataRowTable. The older row must stay readable, with null in the new columns, and a new version
 * must be able to fill them.
 */
#include "CasebookWorld.h"
#include "CoreSchema.h"
#include "DataRowEngine.h"
#include "DataRowFacadeProxy.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "EmbeddedFacadeFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A module as first released, and as it is after a later release added a column.
DataRowModule FirstRelease()
{
    return {{"DemoMood"}, QStringLiteral("demo_mood_rows"), {{QStringLiteral("Note"), FieldType::String, 200}}};
}

DataRowModule WithMood()
{
    DataRowModule module = FirstRelease();
    // The two columns form one group in addedFields, and the group becomes a single migration: the
    // table is version 1 and this is version 2.
    module.addedFields = {{{QStringLiteral("Mood"), FieldType::Integer}, {QStringLiteral("Reason"), FieldType::Memo}}};
    return module;
}

// The database holds the first release's table with one stored row when a test starts.
class DataRowMigrationTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    DataRowMigrationTest() : CasebookWorld({.norrby = {.primary = 3}}) {}

    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + DataRowHeadMigrations() + m_first.TableMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { m_first.Register(dispatcher); }

    void SetUp() override
    {
        CasebookWorld::SetUp();
        if (IsSkipped())
            return;
        const std::unique_ptr<IDRFacade> facade = CreateDRFacade(FirstRelease(), kEmbeddedServerName);
        std::unique_ptr<DataSet> rs = facade->NewRecordset(m_anna);
        rs->Append();
        rs->FieldByName("PatientID").SetAsInteger(4711);
        rs->FieldByName("JournalTypeID").SetAsInteger(m_primary);
        rs->FieldByName("Note").SetAsString("before the mood");
        rs->Post();
        m_stored = facade->SaveRecordset(m_anna, *rs)->FieldByName("DataRowID").AsInteger();
    }

    // Migrations and RegisterFacades both use this engine, so the table and the facade describe
    // the same release.
    DataRowEngine m_first{FirstRelease()};
    int m_stored = 0;
};

TEST_P(DataRowMigrationTest, AColumnAddedLaterIsTheModulesNextMigration)
{
    const QList<Migration> migrations = DataRowTable(WithMood()).TableMigrations();
    ASSERT_EQ(migrations.size(), 2);
    EXPECT_EQ(migrations[0].area, migrations[1].area);
    EXPECT_EQ(migrations[1].version, 2);

    EXPECT_EQ(RunMigrations(Db(), CoreMigrations() + DataRowHeadMigrations() + migrations), 1)
        << "only the added columns are applied to a database of the first release";

    const DataRowTable table(WithMood());
    const std::optional<DataRowValues> row = table.Newest(Db(), m_stored);
    ASSERT_TRUE(row.has_value());
    ASSERT_EQ(row->size(), table.FieldDefs().size());
    EXPECT_EQ(table.FieldDefs().last().name, QStringLiteral("Reason"));
    // The module's fields follow the common ones: Note is at the offset itself, Mood at plus 1 and
    // Reason at plus 2.
    EXPECT_EQ(row->at(kDataRowColumnCount).toString(), QStringLiteral("before the mood"));
    EXPECT_TRUE(row->at(kDataRowColumnCount + 1).isNull()) << "a stored version has no mood";
    EXPECT_TRUE(row->at(kDataRowColumnCount + 2).isNull());

    DataRowValues next = *row;
    // InsertVersion is called without the facade, so the version number has to be set by hand; the
    // common values and the note carry over from version 1.
    next[int(DataRowColumn::Version)] = 2;
    next[kDataRowColumnCount + 1] = 3;
    next[kDataRowColumnCount + 2] = QStringLiteral("slept well");
    table.InsertVersion(Db(), next);
    const std::optional<DataRowValues> second = table.Version(Db(), m_stored, 2);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->at(kDataRowColumnCount + 1).toInt(), 3);
    EXPECT_EQ(second->at(kDataRowColumnCount + 2).toString(), QStringLiteral("slept well"));
}

INSTANTIATE_TEST_SUITE_P(Backends, DataRowMigrationTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
