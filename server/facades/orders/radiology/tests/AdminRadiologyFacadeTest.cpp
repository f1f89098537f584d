/*
 * Tests the administrators' radiology operations, and what orders see of their effects, against a
 * database that has gone through the migration. The fixture stops at the first radiology schema,
 * inserts catalogues the old way, then runs the full migrations, so every test starts from
 * migrated rows. Calls go through the facade with the session of one of three users, and direct
 * SQL is used where the facade does not show what is stored. Most changes follow one path: fetch a
 * data set, edit it, post it and send its delta.
 */
#include "AdminRadiologyCatalogFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRows.h"
#include "DocumentRadiologyFacade.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ImportedTree.h"
#include "RadiologyServerTest.h"
#include "RadiologySchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ColumnTexts;

using test::FacadeErrorCodeOf;
using test::Changed;
using test::WithRows;
namespace facade = AdminRadiologyCatalogFacade;

// A database of the first radiology schema, where each catalogue belonged to one address,
// brought up to date: "Röntgen" had "Skelett" with a folder and an examination in it, "Labb
// Syd" had "Ultraljud". eva administers the system, dora a unit, anna nothing.
class AdminRadiologyFacadeTest : public test::RadiologyServerTest {
protected:
    // Drops just the later steps of the radiology area and keeps those of other areas. SetUp needs
    // this halfway state, because the address_id column it writes to is gone after version 2.
    QList<Migration> Migrations() const override
    {
        QList<Migration> first = RadiologyServerTest::Migrations();
        first.removeIf([](const Migration& step) { return step.area == kRadiologySchemaArea && step.version > 1; });
        return first;
    }

    void SetUp() override
    {
        RadiologyServerTest::SetUp();
        // A skip in the base class ends only the base SetUp, so it has to be asked for here before
        // the database is used.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit(QStringLiteral("Norrby"));
        const int eva = rows.AddUser({"eva", "pw"});
        const int dora = rows.AddUser({"dora", "pw"});
        m_eva = {kEmbeddedServerName, OpenSession(eva, unit, kSystemAdminLevel, rows.AddUserData(eva, QStringLiteral("Eva")))};
        m_dora = {kEmbeddedServerName, OpenSession(dora, unit, kUnitAdminLevel, rows.AddUserData(dora, QStringLiteral("Dora")))};
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unit)};
        m_xray = AddRadiologyAddress(QStringLiteral("Röntgen"), {});
        m_south = AddRadiologyAddress(QStringLiteral("Labb Syd"), {});
        // An address without a catalogue, which the migration therefore does not make a
        // laboratory; the tests use it as a known address that is none.
        m_plain = AddRadiologyAddress(QStringLiteral("Apoteket"), {});
        m_skeleton = OldCatalogue(m_xray, "Skelett");
        m_ultrasound = OldCatalogue(m_south, "Ultraljud");
        // A null of type int: the folder lies at the top, and the parent column gets a typed null.
        m_legs = OldItem(m_skeleton, QVariant(QMetaType::fromType<int>()), true, "Ben");
        m_knee = OldItem(m_skeleton, m_legs, false, "Knä");
        // The qualified name fetches the base class's full list; the override would leave out the
        // very step under test. It runs after the old rows are in, so that the migration has
        // something to move.
        RunMigrations(Db(), RadiologyServerTest::Migrations());
    }

    int OldCatalogue(int addressId, const char* name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO radiology_catalogues (address_id, name) VALUES (:address, :name) "
                                             "RETURNING cat_id"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .ExecScalar()
            .toInt();
    }

    int OldItem(int catId, const QVariant& parent, bool folder, const char* name)
    {
        // Both items made in SetUp get the same code K1, which the last reimport test depends on.
        // The price 6500000 is 650 crowns in ten-thousandths.
        return SqlQuery(Db(), QStringLiteral("INSERT INTO radiology_catalogue_items (cat_id, parent_item_id, folder, name, "
                                             "code, price) VALUES (:cat, :parent, :folder, :name, 'K1', 6500000) "
                                             "RETURNING item_id"))
            .Bind(QStringLiteral("cat"), catId)
            .Bind(QStringLiteral("parent"), parent)
            .Bind(QStringLiteral("folder"), folder)
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .ExecScalar()
            .toInt();
    }

    template <typename Op, typename... Args>
    auto Call(const Op& op, Args&&... args) const
    {
        // Acts as eva, so a test that names no session has the system administrator's rights.
        return FacadeProxy::Call(m_eva, op, std::forward<Args>(args)...);
    }

    int NewCatalogue(const QString& name)
    {
        // The data set from the server supplies the fields; the row appended to it travels back as
        // a delta, and the answer is the new catalogue's id. A refusal is not caught here, so
        // callers that expect one wrap the call in FacadeErrorCodeOf.
        FacadeDataSet catalogue = Call(facade::NewRadiologyCatalog);
        catalogue->Append();
        catalogue->FieldByName("Name").SetAsString(name);
        catalogue->FieldByName("Active").SetAsBoolean(true);
        catalogue->Post();
        return Call(facade::UpdateRadiologyCatalogs, FacadeDelta(*catalogue));
    }

    // A new item of the catalogue, in the folder parent when it is not 0; the server's code.
    int NewItem(int catId, int parent, bool folder, const QString& name, int* itemId = nullptr)
    {
        FacadeDataSet item = Call(facade::NewRadiologyItem);
        item->Append();
        item->FieldByName("CatID").SetAsInteger(catId);
        // Left unset, the parent stays null and the item lies at the top.
        if (parent > 0)
            item->FieldByName("ParentItemID").SetAsInteger(parent);
        item->FieldByName("Folder").SetAsBoolean(folder);
        item->FieldByName("Name").SetAsString(name);
        item->FieldByName("Location").SetAsString(QStringLiteral("N"));
        item->FieldByName("MaxCreatininAge").SetAsInteger(30);
        item->Post();
        // A refusal comes back as its code and success as kNoFacadeError. The id is written only
        // on success, so the caller's variable keeps its old value after a refusal.
        return FacadeErrorCodeOf([&] {
            const int id = Call(facade::UpdateRadiologyItems, FacadeDelta(*item));
            if (itemId)
                *itemId = id;
        });
    }

    // Imports the catalogue file of the name and items as the session; the catalogue's id.
    static int Import(const FacadeSession& session, const char* name, const QList<QVariantHash>& items)
    {
        // The fixed description marks a catalogue record that came from an import, which lets a
        // test tell it from a stored record that was kept. The session is a parameter so that a
        // caller without the rights can be tried too.
        return FacadeProxy::Call(
            session, facade::ImportRadiologyCatalog,
            FacadeDelta(*WithRows(FacadeProxy::Call(session, facade::NewRadiologyCatalog),
                                  {{{"Name", QString::fromUtf8(name)}, {"Active", true}, {"Description", "From the file"}}})),
            FacadeDelta(*WithRows(FacadeProxy::Call(session, facade::NewRadiologyItem), items)));
    }

    FacadeSession m_eva;
    FacadeSession m_dora;
    FacadeSession m_anna;
    // The ids of the rows SetUp makes: three addresses, two catalogues, then the folder "Ben" and
    // the examination "Knä" in it. Each test has its own fixture object, and they stay 0 when
    // SetUp skips.
    int m_xray = 0;
    int m_south = 0;
    int m_plain = 0;
    int m_skeleton = 0;
    int m_ultrasound = 0;
    int m_legs = 0;
    int m_knee = 0;
};

TEST_P(AdminRadiologyFacadeTest, TheMigrationMakesEachOwnerAnActiveLaboratoryOfferingItsCatalogues)
{
    const FacadeDataSet labs = Call(facade::GetRadiologyLabs);
    // The laboratories are listed by name: "Röntgen" was added first yet comes second. "Apoteket"
    // is missing, as it had no catalogue to offer.
    EXPECT_EQ(ColumnTexts(*labs, "Name"), (QStringList{QStringLiteral("Labb Syd"), QStringLiteral("Röntgen")}));
    EXPECT_EQ(ColumnTexts(*labs, "Active"), (QStringList{QStringLiteral("True"), QStringLiteral("True")}));
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyLabCatalogs, m_xray), "Name"), QStringList{QStringLiteral("Skelett")});

    const FacadeDataSet catalogues = Call(facade::GetRadiologyCatalogs);
    // The ids equal those handed out before the migration, so rows that refer to a catalogue still
    // find it.
    EXPECT_EQ(ColumnTexts(*catalogues, "CatID"), (QStringList{QString::number(m_skeleton), QString::number(m_ultrasound)}));
    EXPECT_EQ(ColumnTexts(*catalogues, "Active"), (QStringList{QStringLiteral("True"), QStringLiteral("True")}));
    const FacadeDataSet knee = Call(facade::GetRadiologyItem, m_knee);
    ASSERT_EQ(knee->RecordCount(), 1);
    // The tree survives as well: the examination still points to its folder after the items were
    // moved or kept in place, depending on the database.
    EXPECT_EQ(knee->FieldByName("ParentItemID").AsInteger(), m_legs);
    EXPECT_EQ(knee->FieldByName("Price").AsCurrencyRaw(), 6500000) << "ten-thousandths kept";

    // New ids go on after the copied ones.
    const int next = NewCatalogue(QStringLiteral("DT"));
    EXPECT_GT(next, m_ultrasound);
    int item = 0;
    ASSERT_EQ(NewItem(next, 0, false, QStringLiteral("DT buk"), &item), test::kNoFacadeError);
    EXPECT_GT(item, m_knee);
}

TEST_P(AdminRadiologyFacadeTest, OrdersSeeTheActiveCataloguesOfActiveLaboratoriesOnly)
{
    using DocumentRadiologyFacade::GetRadiologyCatalogues;
    // A new catalogue is linked to no laboratory, so it is seen by orders only after the links
    // below.
    const int shared = NewCatalogue(QStringLiteral("Delad"));
    Call(facade::AddRadiologyLabCatalog, m_xray, shared);
    Call(facade::AddRadiologyLabCatalog, m_south, shared);
    // The same pair again, on purpose: it must pass quietly instead of failing on the link table's
    // primary key.
    Call(facade::AddRadiologyLabCatalog, m_south, shared);
    // Read as anna, who has no administrator's rights, because the ordering operations are open to
    // any user.
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(m_anna, GetRadiologyCatalogues, m_south), "Name"),
              (QStringList{QStringLiteral("Delad"), QStringLiteral("Ultraljud")}))
        << "one catalogue serves two laboratories, linked once";

    // The delta holds the edited row, so the record is fetched first and only the flag is changed.
    // The link to "Labb Syd" is left alone, which shows that the flag by itself hides the
    // catalogue.
    FacadeDataSet catalogue = Call(facade::GetRadiologyCatalog, m_ultrasound);
    catalogue->First();
    catalogue->Edit();
    catalogue->FieldByName("Active").SetAsBoolean(false);
    catalogue->Post();
    Call(facade::UpdateRadiologyCatalogs, FacadeDelta(*catalogue));
    EXPECT_EQ(ColumnTexts(*FacadeProxy::Call(m_anna, GetRadiologyCatalogues, m_south), "Name"),
              QStringList{QStringLiteral("Delad")});

    // "Delad" is still active and still linked here, so the empty answer that follows comes from
    // the laboratory's flag alone.
    Call(facade::SetRadiologyLab, m_south, false);
    EXPECT_EQ(FacadeProxy::Call(m_anna, GetRadiologyCatalogues, m_south)->RecordCount(), 0);
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyLabs), "Active"),
              (QStringList{QStringLiteral("False"), QStringLiteral("True")}))
        << "an inactive laboratory stays listed";

    // Only the link of "Röntgen" is removed. The catalogue must remain readable by its id, and so
    // must the other catalogue of that laboratory.
    Call(facade::RemoveRadiologyLabCatalog, m_xray, shared);
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyLabCatalogs, m_xray), "Name"), QStringList{QStringLiteral("Skelett")});
    EXPECT_EQ(Call(facade::GetRadiologyCatalog, shared)->RecordCount(), 1) << "unlinking keeps the catalogue";
}

TEST_P(AdminRadiologyFacadeTest, LaboratoriesComeAndGoWhileTheirAddressesStay)
{
    // The three unknown cases have separate codes: no such address, an address that is no
    // laboratory, and no such catalogue.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::SetRadiologyLab, 99999, true); }), facade::kAddressUnknownCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::AddRadiologyLabCatalog, m_plain, m_skeleton); }), facade::kLabUnknownCode);
    Call(facade::SetRadiologyLab, m_plain, true);
    Call(facade::SetRadiologyLab, m_plain, true);
    // The laboratory now exists, so the check that stopped the earlier call passes and the missing
    // catalogue is what is reported.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::AddRadiologyLabCatalog, m_plain, 99999); }), facade::kCatalogueUnknownCode);
    Call(facade::AddRadiologyLabCatalog, m_plain, m_skeleton);
    // Three are "Röntgen" and "Labb Syd" from the migration and "Apoteket" added here.
    EXPECT_EQ(Call(facade::GetRadiologyLabs)->RecordCount(), 3) << "a second SetRadiologyLab adds no laboratory";

    // "Röntgen" still offers "Skelett" at this point. Deleting it must take its links along, yet
    // leave the address and the catalogue, which "Apoteket" offers too.
    Call(facade::DeleteRadiologyLab, m_xray);
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyLabs), "Name"),
              (QStringList{QStringLiteral("Apoteket"), QStringLiteral("Labb Syd")}));
    EXPECT_EQ(Call(facade::GetRadiologyLabCatalogs, m_xray)->RecordCount(), 0);
    // Counted in the table itself, since the list of laboratories no longer tells whether the
    // address is there.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM addresses WHERE address_id = :id"))
                  .Bind(QStringLiteral("id"), m_xray)
                  .ExecScalar()
                  .toInt(),
              1);
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyLabCatalogs, m_plain), "Name"), QStringList{QStringLiteral("Skelett")});
}

TEST_P(AdminRadiologyFacadeTest, ItemsStayInTheirPlaceAndFoldersKeepTheirContents)
{
    struct Case {
        const char* what;
        int catId;
        int parent;
        QString name;
        int code;
    };
    // The accepted rows stay in the database and are met again at the end: "Fot" joins "Knä" in
    // the folder "Ben". A parent must be a folder of the same catalogue, which "Knä" fails by
    // being an examination and "Ben" fails for the ultrasound catalogue. A name of spaces counts
    // as missing.
    const Case cases[] = {
        {"at the top of a catalogue", m_ultrasound, 0, QStringLiteral("Buk"), test::kNoFacadeError},
        {"in a folder of its catalogue", m_skeleton, m_legs, QStringLiteral("Fot"), test::kNoFacadeError},
        {"in a folder of another catalogue", m_ultrasound, m_legs, QStringLiteral("Fot"), facade::kItemPlaceInvalidCode},
        {"in an examination", m_skeleton, m_knee, QStringLiteral("Fot"), facade::kItemPlaceInvalidCode},
        {"in no catalogue", 99999, 0, QStringLiteral("Fot"), facade::kItemPlaceInvalidCode},
        {"without a name", m_skeleton, 0, QStringLiteral("  "), facade::kItemNameMissingCode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewItem(c.catId, c.parent, false, c.name), c.code) << c.what;

    // Clearing the parent would move "Knä" from "Ben" to the top. An update refuses that with the
    // code for an invalid place, so an existing item cannot change folder this way.
    FacadeDataSet knee = Call(facade::GetRadiologyItem, m_knee);
    knee->First();
    knee->Edit();
    knee->FieldByName("ParentItemID").Clear();
    knee->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::UpdateRadiologyItems, FacadeDelta(*knee)); }), facade::kItemPlaceInvalidCode);

    // Fetched again because the data set above still holds the refused change and would send it
    // along.
    knee = Call(facade::GetRadiologyItem, m_knee);
    knee->First();
    knee->Edit();
    // X is none of the letters N, L, R and B.
    knee->FieldByName("Location").SetAsString(QStringLiteral("X"));
    knee->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::UpdateRadiologyItems, FacadeDelta(*knee)); }), facade::kItemRulesInvalidCode);

    knee = Call(facade::GetRadiologyItem, m_knee);
    knee->First();
    knee->Edit();
    // The column admits no null, so a cleared code has to be stored as an empty string; the read
    // afterwards turns it back into null.
    knee->FieldByName("Code").Clear();
    knee->FieldByName("Location").SetAsString(QStringLiteral("B"));
    knee->Post();
    Call(facade::UpdateRadiologyItems, FacadeDelta(*knee));
    knee = Call(facade::GetRadiologyItem, m_knee);
    EXPECT_TRUE(knee->FieldByName("Code").IsNull()) << "an empty code reads as null";
    EXPECT_EQ(knee->FieldByName("Location").AsString(), QStringLiteral("B"));

    // "Ben" holds "Knä" and "Fot" by now. The refusal protects them, and the listing that follows
    // shows both are left.
    FacadeDataSet legs = Call(facade::GetRadiologyItem, m_legs);
    legs->First();
    legs->Delete();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::UpdateRadiologyItems, FacadeDelta(*legs)); }), facade::kItemHasSubItemsCode);
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyFolderItems, m_legs), "Name"),
              (QStringList{QStringLiteral("Fot"), QStringLiteral("Knä")}));
    // The catalogue's list holds the items at its top only: "Ben" appears, but not the two items
    // inside it.
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyCatalogItems, m_skeleton), "Name"), QStringList{QStringLiteral("Ben")});
}

TEST_P(AdminRadiologyFacadeTest, ACatalogueWithItemsStaysAndADeletedOneLeavesItsLaboratories)
{
    // "Skelett" still has its folder and examination, so deleting it is refused instead of taking
    // them along.
    FacadeDataSet skeleton = Call(facade::GetRadiologyCatalog, m_skeleton);
    skeleton->First();
    skeleton->Delete();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::UpdateRadiologyCatalogs, FacadeDelta(*skeleton)); }),
              facade::kCatalogueNotEmptyCode);

    const int empty = NewCatalogue(QStringLiteral("Tom"));
    // Linked before it is deleted, because the link refers to the catalogue: the deletion succeeds
    // only if the link goes as well.
    Call(facade::AddRadiologyLabCatalog, m_xray, empty);
    FacadeDataSet catalogue = Call(facade::GetRadiologyCatalog, empty);
    catalogue->First();
    catalogue->Delete();
    // A delta with nothing but a deletion answers 0, as there is no saved row whose id could be
    // returned.
    EXPECT_EQ(Call(facade::UpdateRadiologyCatalogs, FacadeDelta(*catalogue)), 0);
    EXPECT_EQ(Call(facade::GetRadiologyCatalog, empty)->RecordCount(), 0);
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyLabCatalogs, m_xray), "Name"), QStringList{QStringLiteral("Skelett")});

    EXPECT_EQ(FacadeErrorCodeOf([&] { NewCatalogue(QStringLiteral(" ")); }), facade::kCatalogueNameMissingCode);
}

TEST_P(AdminRadiologyFacadeTest, AClearedCatalogueLosesItsWholeTreeAndKeepsItsLaboratories)
{
    // Makes the tree three levels deep, "Ben" with "Fot" in it and "Häl" in that, so that clearing
    // has to reach below the first folder. "Buk" in the other catalogue must not be touched.
    int shoe = 0;
    ASSERT_EQ(NewItem(m_skeleton, m_legs, true, QStringLiteral("Fot"), &shoe), test::kNoFacadeError);
    ASSERT_EQ(NewItem(m_skeleton, shoe, false, QStringLiteral("Häl")), test::kNoFacadeError);
    ASSERT_EQ(NewItem(m_ultrasound, 0, false, QStringLiteral("Buk")), test::kNoFacadeError);
    Call(facade::ClearRadiologyCatalog, m_skeleton);
    // This list shows the top level only, so "Knä", which lies in a folder, is asked for by its id
    // as well.
    EXPECT_EQ(Call(facade::GetRadiologyCatalogItems, m_skeleton)->RecordCount(), 0);
    EXPECT_EQ(Call(facade::GetRadiologyItem, m_knee)->RecordCount(), 0);
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyCatalogItems, m_ultrasound), "Name"), QStringList{QStringLiteral("Buk")});
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyLabCatalogs, m_xray), "Name"), QStringList{QStringLiteral("Skelett")});
    EXPECT_EQ(FacadeErrorCodeOf([&] { Call(facade::ClearRadiologyCatalog, 99999); }), facade::kCatalogueUnknownCode);
}

TEST_P(AdminRadiologyFacadeTest, AdministratorsReadAndOnlyTheSystemAdministratorChanges)
{
    // The ordering operations are open to anna, but the administrators' reads are not, even for
    // the same catalogues.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_anna, facade::GetRadiologyCatalogs); }), kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_anna, facade::GetRadiologyLabs); }), kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeProxy::Call(m_dora, facade::GetRadiologyLabs)->RecordCount(), 2);
    EXPECT_EQ(FacadeProxy::Call(m_dora, facade::GetRadiologyFolderItems, m_legs)->RecordCount(), 1);
    // Each function makes one change as dora, who may read but not change. Kept in a list, they
    // can all be held to the same code.
    const std::function<void()> changes[] = {
        [&] { FacadeProxy::Call(m_dora, facade::SetRadiologyLab, m_plain, true); },
        [&] { FacadeProxy::Call(m_dora, facade::DeleteRadiologyLab, m_xray); },
        [&] { FacadeProxy::Call(m_dora, facade::AddRadiologyLabCatalog, m_xray, m_ultrasound); },
        [&] { FacadeProxy::Call(m_dora, facade::RemoveRadiologyLabCatalog, m_xray, m_skeleton); },
        [&] {
            // The read is within dora's rights, so the refusal comes from sending the deletion.
            FacadeDataSet knee = FacadeProxy::Call(m_dora, facade::GetRadiologyItem, m_knee);
            knee->First();
            knee->Delete();
            FacadeProxy::Call(m_dora, facade::UpdateRadiologyItems, FacadeDelta(*knee));
        },
        [&] {
            // The ultrasound catalogue has no items, so its deletion could not be refused for
            // being non-empty; only the missing rights stand in the way.
            FacadeDataSet catalogue = FacadeProxy::Call(m_dora, facade::GetRadiologyCatalog, m_ultrasound);
            catalogue->First();
            catalogue->Delete();
            FacadeProxy::Call(m_dora, facade::UpdateRadiologyCatalogs, FacadeDelta(*catalogue));
        },
        [&] { FacadeProxy::Call(m_dora, facade::ClearRadiologyCatalog, m_skeleton); },
    };
    for (const auto& change : changes)
        EXPECT_EQ(FacadeErrorCodeOf(change), kAdminRightsRequiredCode);
    // The counts show that no refused call left a trace: two laboratories mean none was added or
    // removed, and one link means neither the new one was made nor the old one taken away.
    EXPECT_EQ(Call(facade::GetRadiologyLabs)->RecordCount(), 2);
    EXPECT_EQ(Call(facade::GetRadiologyLabCatalogs, m_xray)->RecordCount(), 1);
    EXPECT_EQ(Call(facade::GetRadiologyItem, m_knee)->RecordCount(), 1);
    EXPECT_EQ(Call(facade::GetRadiologyCatalog, m_ultrasound)->RecordCount(), 1);
}

TEST_P(AdminRadiologyFacadeTest, AnImportedCatalogueIsReplacedWholeOrNotAtAll)
{
    // Writes each item as folder, name and mark in one string, so a whole tree compares as a list.
    // "Ben/Knä|N" is an examination in "Ben" with location N; a dash stands for the top and F
    // marks a folder. The rows are sorted by that text, not by id.
    const auto stored = [this](const char* catalogue) {
        return test::QueryRows(
            Db(), QStringLiteral(
                      "SELECT COALESCE(p.name, '-') || '/' || i.name || '|' || CASE WHEN i.folder THEN 'F' ELSE i.location END "
                      "FROM radiology_catalogue_items i JOIN radiology_catalogues c ON c.cat_id = i.cat_id "
                      "LEFT JOIN radiology_catalogue_items p ON p.item_id = i.parent_item_id WHERE c.name = '%1' ORDER BY 1")
                      .arg(QString::fromUtf8(catalogue)));
    };
    const QStringList before = stored("Skelett");
    ASSERT_EQ(before, (QStringList{"-/Ben|F", "Ben/Knä|N"}));
    const auto import = &AdminRadiologyFacadeTest::Import;
    // The ItemID values number the rows within the import, and ParentItemID refers to those
    // numbers, not to stored ids. "Hand" lies in row 1, "Arm", and "Tumme" in row 2, "Hand".
    const QVariantHash arm = {{"ItemID", 1}, {"Folder", true}, {"Name", "Arm"}};
    const QVariantHash hand = {{"ItemID", 2}, {"ParentItemID", 1}, {"Folder", true}, {"Name", "Hand"}};
    const QVariantHash thumb = {{"ItemID", 3}, {"ParentItemID", 2}, {"Name", "Tumme"}, {"Location", "L"}};
    const QVariantHash elbow = {{"ItemID", 4}, {"ParentItemID", 1}, {"Name", "Armbåge"}, {"Location", "B"}};
    // Each bad variant replaces the last row only. The rows before it are good, so an import that
    // wrote as it went would leave them behind, and the comparison with the earlier tree would
    // show it.
    const QVariantHash badLocation = Changed(elbow, "Location", "Q");
    // Row 3 is "Tumme", an examination, which cannot hold other items.
    const QVariantHash inLeaf = Changed(elbow, "ParentItemID", 3);
    // Row 2 is already "Hand".
    const QVariantHash twice = Changed(elbow, "ItemID", 2);
    const struct {
        const char* what;
        QVariantHash last;
        int code;
    } refused[] = {{"the last item's location", badLocation, facade::kItemRulesInvalidCode},
                   {"an item in an examination", inLeaf, kImportedRowPlaceCode},
                   {"a number given twice", twice, kImportedRowPlaceCode}};
    for (const auto& file : refused) {
        SCOPED_TRACE(file.what);
        EXPECT_EQ(FacadeErrorCodeOf([&] { import(m_eva, "Skelett", {arm, hand, thumb, file.last}); }), file.code);
        EXPECT_EQ(stored("Skelett"), before);
    }
    EXPECT_EQ(FacadeErrorCodeOf([&] { import(m_dora, "Skelett", {arm}); }), kAdminRightsRequiredCode);
    // A blank name has a code of its own for imports, different from the one
    // UpdateRadiologyCatalogs gives.
    EXPECT_EQ(FacadeErrorCodeOf([&] { import(m_eva, " ", {arm}); }), kImportedRegisterNameCode);

    // A catalogue of this name is stored, so the import goes into it and returns its id. Its old
    // items "Ben" and "Knä" are gone afterwards.
    EXPECT_EQ(import(m_eva, "Skelett", {arm, hand, thumb, elbow}), m_skeleton);
    const QStringList file = {"-/Arm|F", "Arm/Armbåge|B", "Arm/Hand|F", "Hand/Tumme|L"};
    EXPECT_EQ(stored("Skelett"), file);
    // The import said "From the file", but the description is still the empty one from the
    // migration: only the items are replaced, and the links to laboratories stay too.
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyCatalog, m_skeleton), "Description"), QStringList{QString()})
        << "the stored catalogue keeps its record";
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyLabCatalogs, m_xray), "Name"), QStringList{QStringLiteral("Skelett")});

    // No catalogue has this name, so one is made, and this time its record is taken from the
    // import, description included.
    const int made = import(m_eva, "Akut", {arm, hand, thumb, elbow});
    EXPECT_EQ(stored("Akut"), file);
    EXPECT_EQ(ColumnTexts(*Call(facade::GetRadiologyCatalog, made), "Description"), QStringList{QStringLiteral("From the file")});
}

TEST_P(AdminRadiologyFacadeTest, AReimportedCatalogueKeepsTheItemsItMatchesByCodeOrNameSoRowsNamingThemStayRight)
{
    // A row elsewhere that names an examination by its id, as a patient's order does.
    SqlQuery(Db(), QStringLiteral("CREATE TABLE ordered_examinations (patient_id INTEGER NOT NULL, "
                                  "item_id INTEGER NOT NULL REFERENCES radiology_catalogue_items (item_id))"))
        .Exec();
    // Gives 0 when no item has the name, which the test uses to show that one is gone. It searches
    // all catalogues, so the names asked for must not occur twice.
    const auto idOf = [this](const char* name) {
        return SqlQuery(Db(), QStringLiteral("SELECT item_id FROM radiology_catalogue_items WHERE name = :name"))
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .ExecScalar()
            .toInt();
    };
    // The two folders have no code and can be recognised by name only, while the examinations have
    // codes that stay the same when they are renamed.
    const QVariantHash arm = {{"ItemID", 1}, {"Folder", true}, {"Name", "Arm"}};
    const QVariantHash hand = {{"ItemID", 2}, {"ParentItemID", 1}, {"Folder", true}, {"Name", "Hand"}};
    const QVariantHash thumb = {{"ItemID", 3}, {"ParentItemID", 2}, {"Name", "Tumme"}, {"Code", "T1"}, {"Location", "L"}};
    const QVariantHash elbow = {{"ItemID", 4}, {"ParentItemID", 1}, {"Name", "Armbåge"}, {"Code", "E1"}};
    const QVariantHash foot = {{"ItemID", 5}, {"Name", "Fot"}, {"Code", "F1"}};
    const int catId = Import(m_eva, "Akut", {arm, hand, thumb, elbow, foot});
    // Remembered from the first import, to be compared with the ids after the second.
    const QHash<QString, int> first = {
        {"Arm", idOf("Arm")}, {"Hand", idOf("Hand")}, {"Tumme", idOf("Tumme")}, {"Armbåge", idOf("Armbåge")}};
    // These rows refer to the items by a foreign key, so an import that deleted and rewrote the
    // items would fail or leave the orders naming other rows.
    for (const char* ordered : {"Tumme", "Armbåge"})
        SqlQuery(Db(), QStringLiteral("INSERT INTO ordered_examinations (patient_id, item_id) VALUES (7, :item)"))
            .Bind(QStringLiteral("item"), idOf(ordered))
            .Exec();

    // The thumb renamed and moved up to the arm, the elbow's location changed, the foot gone, a wrist new.
    const QVariantHash leftThumb = Changed(Changed(thumb, "Name", "Tumme vänster"), "ParentItemID", 1);
    // Takes the number 5 that "Fot" had in the first import, with another code and name. The
    // numbers hold within one import only, so this must become a new item and not a renamed "Fot".
    const QVariantHash wrist = {{"ItemID", 5}, {"Name", "Handled"}, {"Code", "H9"}};
    EXPECT_EQ(Import(m_eva, "Akut", {arm, hand, leftThumb, Changed(elbow, "Location", "B"), wrist}), catId);
    // Starts from the ordered ids and reads what they name now. The thumb shows its new name under
    // "Arm" and the elbow its new location, both with their first ids, so they were updated in
    // place.
    EXPECT_EQ(test::QueryRows(Db(), QStringLiteral("SELECT i.item_id, i.name, i.location, p.name FROM ordered_examinations o "
                                                   "JOIN radiology_catalogue_items i ON i.item_id = o.item_id "
                                                   "JOIN radiology_catalogue_items p ON p.item_id = i.parent_item_id "
                                                   "ORDER BY i.name")),
              (QStringList{QStringLiteral("%1|Armbåge|B|Arm").arg(first["Armbåge"]),
                           QStringLiteral("%1|Tumme vänster|L|Arm").arg(first["Tumme"])}));
    EXPECT_EQ(idOf("Arm"), first["Arm"]) << "a folder without a code is matched by its name";
    EXPECT_EQ(idOf("Hand"), first["Hand"]);
    EXPECT_EQ(idOf("Fot"), 0) << "an item the file lacks goes";
    EXPECT_FALSE(first.values().contains(idOf("Handled")));
    EXPECT_EQ(Call(facade::GetRadiologyCatalogItems, catId)->RecordCount(), 2) << "the arm and the wrist at the top";

    // SetUp gave "Ben" and "Knä" the same code, so the code alone cannot decide which stored item
    // a row means. Keeping the ids right here means the folder at the top and the examination
    // inside it are not swapped.
    const QVariantHash legs = {{"ItemID", 1}, {"Folder", true}, {"Name", "Ben"}, {"Code", "K1"}};
    const QVariantHash kneeInLegs = {{"ItemID", 2}, {"ParentItemID", 1}, {"Name", "Knä"}, {"Code", "K1"}};
    EXPECT_EQ(Import(m_eva, "Skelett", {legs, kneeInLegs}), m_skeleton);
    EXPECT_EQ(test::QueryRows(Db(), QStringLiteral("SELECT item_id FROM radiology_catalogue_items WHERE cat_id = %1 "
                                                   "ORDER BY item_id")
                                        .arg(m_skeleton)),
              (QStringList{QString::number(m_legs), QString::number(m_knee)}))
        << "of two stored items with the same code, each takes the one in its place";
}

// Runs every test once for each backend, so the expected values, sort order included, must hold on
// all of them.
INSTANTIATE_TEST_SUITE_P(Backends, AdminRadiologyFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
