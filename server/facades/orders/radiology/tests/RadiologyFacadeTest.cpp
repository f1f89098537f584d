/*
 * Seeds radiology rows straight into the database, reads them back through facade calls and checks
 * what a logged-in user receives. SetUp opens the session, Call sends its ticket along with an
 * operation, and the result is a data set that the tests walk by cursor. Rows have to be inserted
 * before the call that should see them, so a test can also change a table between two calls and
 * expect a different answer. Expected ids are those the insert helpers returned, while 9999 serves
 * as an id that no row has.
 */
#include "DataSet.h"
#include "DocumentRadiologyFacade.h"
#include "FacadeProxy.h"
#include "RadiologyDemoData.h"
#include "RadiologyServerTest.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::ColumnTexts;

using namespace DocumentRadiologyFacade;

class RadiologyFacadeTest : public test::RadiologyServerTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the steps below already use Db().
        RadiologyServerTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the code would go on to use a database that may not be there.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit(QStringLiteral("Norrby"));
        m_user = OpenSession(rows.AddUser({"anna", "pw"}), unit);
    }

    // Signature is deduced from the operation, so callers name only the operation and its
    // arguments. The ticket is a parameter rather than always m_user, which leaves room for calls
    // under another session.
    template <typename Signature, typename... Args>
    auto Call(const QString& ticket, const FacadeOp<Signature>& operation, Args&&... args)
    {
        return FacadeProxy::Call({kEmbeddedServerName, ticket}, operation, std::forward<Args>(args)...);
    }

    QString m_user;
};

TEST_P(RadiologyFacadeTest, AnAddressHasItsOwnCataloguesByNameAndEachItsItemsWithEveryField)
{
    const int radiology = AddRadiologyAddress(QStringLiteral("Röntgen"), {QStringLiteral("QorRadiologyOrder")});
    // Takes the same message type as the first address, so only the address id can keep its
    // catalogue out of the result.
    const int other = AddRadiologyAddress(QStringLiteral("Other"), {QStringLiteral("QorRadiologyOrder")});
    // Inserted before Skeleton, so insertion order and name order differ and the check below can
    // tell them apart.
    const int ultrasound = AddCatalogue(radiology, QStringLiteral("Ultrasound"), false);
    const int xray = AddCatalogue(radiology, QStringLiteral("Skeleton"), true);
    AddCatalogue(other, QStringLiteral("Elsewhere"), false);
    // The folder goes in first because Knee needs its id as parent.
    const int folder = AddItem(xray, {.name = QStringLiteral("Legs"), .folder = true});
    // The values differ from the defaults of Item, such as location L instead of N and age 60
    // instead of 30, so a field lost on the way shows up.
    AddItem(xray, {.name = QStringLiteral("Knee"),
                   .code = QStringLiteral("NGC"),
                   .parentItemId = folder,
                   .price = 6505000,
                   .location = QStringLiteral("L"),
                   .requiredLocation = true,
                   .requiredCreatinin = true,
                   .requiredLengthWeight = true,
                   .maxCreatininAge = 60,
                   .description = QStringLiteral("Two views"),
                   .infoUrl = QStringLiteral("https://x.example/knee")});
    AddItem(ultrasound, {.name = QStringLiteral("Abdomen")});

    auto catalogues = Call(m_user, GetRadiologyCatalogues, radiology);
    EXPECT_EQ(ColumnTexts(*catalogues, Fields::kName), (QStringList{QStringLiteral("Skeleton"), QStringLiteral("Ultrasound")}));
    // Goes back to the first row explicitly instead of relying on where ColumnTexts left the
    // cursor.
    catalogues->First();
    EXPECT_EQ(catalogues->FieldByName(Fields::kCatID).AsInteger(), xray);
    EXPECT_TRUE(catalogues->FieldByName(Fields::kReadOnlyItems).AsBoolean());

    auto items = Call(m_user, GetRadiologyCatalogueItems, xray);
    // Stops the test here on a wrong count, since the checks below read two rows. Abdomen lies in
    // the other catalogue and must not be counted.
    ASSERT_EQ(items->RecordCount(), 2);
    // Legs is expected before Knee, so the items do not come in plain name order as the catalogues
    // do.
    items->First();
    EXPECT_TRUE(items->FieldByName(Fields::kFolder).AsBoolean());
    EXPECT_TRUE(items->FieldByName(Fields::kParentItemID).IsNull()) << "a top-level row has no parent";
    EXPECT_TRUE(items->FieldByName(Fields::kPrice).IsNull());
    items->Next();
    EXPECT_EQ(items->FieldByName(Fields::kParentItemID).AsInteger(), folder);
    EXPECT_EQ(items->FieldByName(Fields::kCode).AsString(), QStringLiteral("NGC"));
    // The raw value counts ten-thousandths: 6505000 is 650.50.
    EXPECT_EQ(items->FieldByName(Fields::kPrice).AsCurrencyRaw(), 6505000);
    EXPECT_EQ(items->FieldByName(Fields::kLocation).AsString(), QStringLiteral("L"));
    EXPECT_EQ(items->FieldByName(Fields::kDescription).AsString(), QStringLiteral("Two views"));
    EXPECT_EQ(items->FieldByName(Fields::kInfoURL).AsString(), QStringLiteral("https://x.example/knee"));
    for (const QString& flag : {Fields::kRequiredLocation, Fields::kRequiredCreatinin, Fields::kRequiredLengthWeight})
        EXPECT_TRUE(items->FieldByName(flag).AsBoolean()) << flag.toStdString();
    EXPECT_EQ(items->FieldByName(Fields::kMaxCreatininAge).AsInteger(), 60);

    // An unknown id gives an empty data set, not an error.
    EXPECT_EQ(Call(m_user, GetRadiologyCatalogueItems, 9999)->RecordCount(), 0);
    EXPECT_EQ(Call(m_user, GetRadiologyCatalogues, 9999)->RecordCount(), 0);
}

TEST_P(RadiologyFacadeTest, ReceiversAreTheAddressesTakingActiveRadiologyOrders)
{
    const int second = AddRadiologyAddress(QStringLiteral("B radiology"), {QStringLiteral("QorRadiologyOrder")});
    AddRadiologyAddress(QStringLiteral("Lab"), {QStringLiteral("QorDocument")});
    // Added after B but expected before it, so the order is not that of insertion. Its two message
    // types must still yield a single row.
    const int first = AddRadiologyAddress(QStringLiteral("A radiology"),
                                          {QStringLiteral("QorDocument"), QStringLiteral("QorRadiologyOrder")});

    auto receivers = Call(m_user, GetRadiologyReceivers);
    EXPECT_EQ(ColumnTexts(*receivers, Fields::kAddressId), (QStringList{QString::number(first), QString::number(second)}));

    // Switches the type off while both addresses keep their link to it, so the empty result can
    // only come from the active flag.
    SqlQuery(Db(), QStringLiteral("UPDATE msg_types SET active = :no WHERE msg_type = :type"))
        .Bind(QStringLiteral("no"), false)
        .Bind(QStringLiteral("type"), QStringLiteral("QorRadiologyOrder"))
        .Exec();
    EXPECT_EQ(Call(m_user, GetRadiologyReceivers)->RecordCount(), 0) << "an inactive message type takes no orders";
}

TEST_P(RadiologyFacadeTest, DemoCataloguesGoToTheRadiologyDepartmentOnce)
{
    // Has to run before the address is added, as this is the case with no department.
    EXPECT_EQ(AddRadiologyDemoData(Db()), 0) << "without a radiology department there is nowhere to put them";
    const int radiology = AddRadiologyAddress(QStringLiteral("Röntgen"), {QStringLiteral("QorRadiologyOrder")});
    EXPECT_GT(AddRadiologyDemoData(Db()), 0);
    EXPECT_EQ(AddRadiologyDemoData(Db()), 0) << "a second run adds nothing";

    auto catalogues = Call(m_user, GetRadiologyCatalogues, radiology);
    ASSERT_EQ(catalogues->RecordCount(), 2);
    catalogues->First();
    auto items = Call(m_user, GetRadiologyCatalogueItems, catalogues->FieldByName(Fields::kCatID).AsInteger());
    int folders = 0;
    int nested = 0;
    // Counts over the first catalogue only. A non-null parent marks an item as nested, so a
    // top-level folder raises folders but not nested.
    for (items->First(); !items->Eof(); items->Next()) {
        folders += items->FieldByName(Fields::kFolder).AsBoolean() ? 1 : 0;
        nested += items->FieldByName(Fields::kParentItemID).IsNull() ? 0 : 1;
    }
    EXPECT_GT(folders, 0);
    EXPECT_GT(nested, 0) << "items lie in the folders";
}

INSTANTIATE_TEST_SUITE_P(Backends, RadiologyFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
