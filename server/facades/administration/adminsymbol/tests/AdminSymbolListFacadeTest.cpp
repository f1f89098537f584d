/*
 * Tests the administration of the symbol catalogue on each backend, including the step from
 * symbols owned by one journal type to a shared catalogue. The fixture stops the migrations early,
 * writes symbols in the older form and then runs the rest, so every test works on migrated rows.
 * Tests edit a fetched data set, send its delta through Update and read the result back, partly
 * through SymbolFacade to see what a journal type is offered.
 */
#include "AdminSymbolListFacade.h"
#include "AdminSymbolListOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"
#include "SymbolFacade.h"
#include "Symbols.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminSymbolListFacade;

// "name|description|image" of every row, in the order served.
QStringList Symbols(const FacadeDataSet& rows)
{
    // Images in these tests are single ASCII letters, so their bytes can be compared as text. The
    // loop leaves the caller's cursor at the end.
    QStringList symbols;
    for (rows->First(); !rows->Eof(); rows->Next())
        symbols << QStringLiteral("%1|%2|%3")
                       .arg(rows->FieldByName("Name").AsString(), rows->FieldByName("Description").AsString(),
                            QString::fromLatin1(rows->FieldByName("Image").AsBytes()));
    return symbols;
}

// Before the shared catalogue, "Primary care" had the symbols Heart and Allergy (in that order)
// and "Child health" the symbol Glasses; eva administers the system, dora a unit, anna nothing.
class AdminSymbolListFacadeTest : public test::EmbeddedFacadeTest {
protected:
    // Only the first symbol migration runs here, because SetUp needs the older table layout for
    // its rows.
    QList<Migration> Migrations() const override { return CoreMigrations() + SymbolMigrations().mid(0, 1); }
    // SymbolFacade is registered too, as the tests read a journal type's own catalogue through it.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterSymbolFacade(dispatcher);
        RegisterAdminSymbolListFacade(dispatcher);
    }

    // The order matters: base fixture, skip check, older rows, then the remaining migrations.
    // Symbols written after the last step would not have gone through the change that the tests
    // check.
    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit("Norrby");
        m_primary = rows.AddJournalType("Primary care");
        m_child = rows.AddJournalType("Child health");
        rows.SetAccess(unit, m_primary, 1);
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), unit, kSystemAdminLevel)};
        m_dora = {kEmbeddedServerName, OpenSession(rows.AddUser({"dora", "pw"}), unit, kUnitAdminLevel)};
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unit)};
        // Allergy is inserted first but has order 1, while Heart has order 0. Ids and names would
        // both put Allergy first, so only a migration that carries over the sort order gives
        // Heart, Allergy.
        m_allergy = OldSymbol(m_primary, 1, "Allergy", "Known\r\nallergy", "a");
        m_heart = OldSymbol(m_primary, 0, "Heart", "", "h");
        // The blanks around the name are deliberate: the migration has to keep them.
        m_glasses = OldSymbol(m_child, 0, " Glasses ", "Wears glasses", "g");
        RunMigrations(Db(), CoreMigrations() + SymbolMigrations());
    }

    // Writes a symbol in the older form, with its journal type and place in the catalogue row
    // itself, and returns its id. Call it only before SetUp runs the remaining migrations.
    int OldSymbol(int journalTypeId, int order, const char* name, const char* description, const char* image)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO symbol_catalogue (journal_type_id, sort_order, name, image, "
                                             "description) VALUES (:type, :order, :name, :image, :description) "
                                             "RETURNING symbol_id"))
            .Bind(QStringLiteral("type"), journalTypeId)
            .Bind(QStringLiteral("order"), order)
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .Bind(QStringLiteral("image"), QByteArray(image))
            .Bind(QStringLiteral("description"), QString::fromUtf8(description))
            .ExecScalar()
            .toInt();
    }

    FacadeDataSet All() const { return FacadeProxy::Call(m_eva, facade::ReadSymbols); }
    // Goes by the id alone, so it can also be asked about a deleted symbol, for which the answer
    // is an empty list.
    QStringList TypesOf(int symbolId) const
    {
        const FacadeDataSet types = FacadeProxy::Call(m_eva, facade::GetSymbolJournalTypes, symbolId);
        return test::ColumnTexts(*types, QStringLiteral("Name"));
    }
    // Sends only the changes made to the rows and returns the number of rows the server counted as
    // changed.
    int Update(const FacadeSession& session, DataSet& rows) const
    {
        return FacadeProxy::Call(session, facade::UpdateSymbols, FacadeDelta(rows));
    }

    int m_primary = 0;
    int m_child = 0;
    int m_allergy = 0;
    int m_heart = 0;
    int m_glasses = 0;
    // The three sessions stand for the three levels of rights: eva for the system, dora for a
    // unit, anna for none.
    FacadeSession m_eva;
    FacadeSession m_dora;
    FacadeSession m_anna;
};

// Checks that ids, texts, images and links survive the migration.
TEST_P(AdminSymbolListFacadeTest, TheSharedCatalogueKeepsEverySymbolWithItsIdAndItsJournalType)
{
    // The list is sorted by name, and the leading blank puts Glasses before Allergy.
    EXPECT_EQ(Symbols(All()), (QStringList{" Glasses |Wears glasses|g", "Allergy|Known\r\nallergy|a", "Heart||h"}));
    const FacadeDataSet allergy = FacadeProxy::Call(m_eva, facade::GetSymbol, m_allergy);
    ASSERT_EQ(allergy->RecordCount(), 1);
    EXPECT_EQ(allergy->FieldByName("Name").AsString(), QStringLiteral("Allergy"));
    EXPECT_EQ(TypesOf(m_allergy), QStringList{"Primary care"});
    EXPECT_EQ(TypesOf(m_glasses), QStringList{"Child health"});

    const FacadeDataSet primary = FacadeProxy::Call(m_eva, SymbolFacade::GetSymbolCatalogue, m_primary);
    EXPECT_EQ(test::ColumnTexts(*primary, QStringLiteral("Name")), (QStringList{"Heart", "Allergy"}))
        << "the journal type's order stays";
}

// One symbol is added in a first update; a second one deletes a symbol and edits another in the
// same delta.
TEST_P(AdminSymbolListFacadeTest, NewSymbolsAreNumberedAfterTheKeptOnesAndDeletedOnesLeaveTheirJournalTypes)
{
    FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::GetSymbols);
    EXPECT_EQ(rows->RecordCount(), 0);
    rows->Append();
    rows->FieldByName("Name").SetAsString(QStringLiteral("Pain.bmp"));
    rows->FieldByName("Image").SetAsBytes(QByteArray("p"));
    rows->Post();
    EXPECT_EQ(Update(m_eva, *rows), 1);
    // Gives Allergy a second journal type, so the deletion further down has two links to remove.
    AddJournalTypeSymbol(Db(), m_child, m_allergy);
    EXPECT_EQ(TypesOf(m_allergy), (QStringList{"Child health", "Primary care"}));

    FacadeDataSet all = All();
    ASSERT_TRUE(all->Locate("Name", "Pain.bmp"));
    // The migrated symbols kept their ids, so numbering has to go on above the highest of them, or
    // a new symbol could collide with an old one.
    EXPECT_GT(all->FieldByName("SymbolID").AsInteger(), std::max({m_allergy, m_heart, m_glasses}));
    ASSERT_TRUE(all->Locate("Name", "Allergy"));
    all->Delete();
    ASSERT_TRUE(all->Locate("Name", "Heart"));
    all->Edit();
    all->FieldByName("Description").SetAsString(QStringLiteral("Line one\r\nLine two"));
    all->Post();
    // One deletion and one edit make 2; the untouched rows are not in the delta.
    EXPECT_EQ(Update(m_eva, *all), 2);

    EXPECT_EQ(Symbols(All()), (QStringList{" Glasses |Wears glasses|g", "Heart|Line one\r\nLine two|h", "Pain.bmp||p"}));
    EXPECT_EQ(TypesOf(m_allergy), QStringList());
    const FacadeDataSet primary = FacadeProxy::Call(m_eva, SymbolFacade::GetSymbolCatalogue, m_primary);
    EXPECT_EQ(test::ColumnTexts(*primary, QStringLiteral("Name")), QStringList{"Heart"});
}

// The delta pairs a valid deletion with a nameless new row. Had the deletion been carried out
// before the names were checked, Heart would be missing or would have lost its journal type.
TEST_P(AdminSymbolListFacadeTest, ASymbolWithoutANameIsRefusedAndNothingIsWritten)
{
    FacadeDataSet rows = All();
    ASSERT_TRUE(rows->Locate("Name", "Heart"));
    rows->Delete();
    rows->Append();
    // Two blanks rather than an empty text, to show that the name is trimmed before the check.
    rows->FieldByName("Name").SetAsString(QStringLiteral("  "));
    rows->Post();
    const QStringList before = Symbols(All());
    EXPECT_EQ(FacadeErrorCodeOf([&] { Update(m_eva, *rows); }), facade::kSymbolNameMissingCode);
    EXPECT_EQ(Symbols(All()), before);
    EXPECT_EQ(TypesOf(m_heart), QStringList{"Primary care"});
}

// A symbol's image is stored up to 10 MiB, a new one's and a changed one's; beyond that the
// update is refused and nothing of it is stored.
TEST_P(AdminSymbolListFacadeTest, ImagesAreStoredUpToTheirLimit)
{
    // Each of the two functions makes one update with an image of the given size, so that the
    // insert path and the edit path meet the same limit.
    const auto added = [this](qsizetype size) {
        FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::GetSymbols);
        rows->Append();
        rows->FieldByName("Name").SetAsString(QStringLiteral("Large"));
        rows->FieldByName("Image").SetAsBytes(QByteArray(size, 'n'));
        rows->Post();
        Update(m_eva, *rows);
    };
    const auto changed = [this](qsizetype size) {
        FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::GetSymbol, m_heart);
        rows->First();
        rows->Edit();
        rows->FieldByName("Image").SetAsBytes(QByteArray(size, 'c'));
        rows->Post();
        Update(m_eva, *rows);
    };
    // The last function sums up the stored state as number of symbols and total image bytes. The
    // fixture's three one-byte images give 3/3. A new symbol alters both numbers and a changed
    // image only the second, so either kind of write is noticed.
    test::ExpectStoredUpToLimit(kDrawPictureLimit, {{"a new symbol", added}, {"a changed symbol", changed}}, [this] {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) || '/' || COALESCE(SUM(LENGTH(image)), 0) FROM symbol_catalogue"))
            .ExecScalar()
            .toString();
    });
}

// Dora's session marks the boundary: her level is enough to read the three symbols but not to
// save.
TEST_P(AdminSymbolListFacadeTest, ReadingNeedsAnAdministratorAndUpdatingASystemAdministrator)
{
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_anna, facade::ReadSymbols); }), kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_anna, facade::GetSymbolJournalTypes, m_heart); }),
              kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeProxy::Call(m_dora, facade::ReadSymbols)->RecordCount(), 3);

    // Eva fetches the rows, so dora's update holds a deletion that would be valid from a system
    // administrator. The error code is the same as for anna's refused reading.
    FacadeDataSet rows = All();
    rows->First();
    rows->Delete();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Update(m_dora, *rows); }), kAdminRightsRequiredCode);
    EXPECT_EQ(All()->RecordCount(), 3);
}

// Repeats every test of the fixture for each backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, AdminSymbolListFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
