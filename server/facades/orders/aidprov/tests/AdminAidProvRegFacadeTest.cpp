/*
 * Drives the administration facade of the article registers through FacadeProxy and checks
 * listing, searching, storing and refusals. SetUp writes two registers straight to the database
 * and opens three sessions that differ in their rights. The tests fetch a data set with one call,
 * edit it in memory and send the change back as a FacadeDelta; nothing reaches the server before
 * that second call. Refusals are compared by error code, and the registers are then read again to
 * show that they are still there.
 */
#include "AdminAidProvRegFacade.h"
#include "AdminAidProvRegOperations.h"
#include "AidProvArea.h"
#include "AidRegisters.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "PrescriptionWorld.h"
#include "ServerTestData.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminAidProvRegFacade;

constexpr int kAdminRightsRequired = 197;

// Gives one column as text in row order, so that a single comparison checks count, order and
// content. The loop leaves the set's cursor at the end: call First() before reading a field from
// the same set afterwards.
QStringList Values(const FacadeDataSet& rows, const QString& field)
{
    QStringList values;
    for (rows->First(); !rows->Eof(); rows->Next())
        values << rows->FieldByName(field).AsString();
    return values;
}

// "Aids Norrby" holds test strips and lancets, "Food Norrby" nothing; eva administers the system,
// anna nothing.
class AdminAidProvRegFacadeTest : public test::PrescriptionWorld {
protected:
    // The inherited migrations come first and those of this area are appended, as the fixture uses
    // the base world's tables as well as the registers.
    QList<Migration> Migrations() const override { return PrescriptionWorld::Migrations() + AidProvMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        PrescriptionWorld::RegisterFacades(dispatcher);
        RegisterAdminAidProvRegFacade(dispatcher);
    }

    void SetUp() override
    {
        PrescriptionWorld::SetUp();
        // A skip inside the base SetUp returns from that function alone; without this test the
        // code below would go on to use a database that was not set up.
        if (IsSkipped())
            return;
        // The values stand in the order of RegisterArticleFields. Prices are raw currency with
        // four decimals: 2895000 is 289.50 and 950000 is 95.00. Test strips are added before
        // Lancets, so a list by name has to differ from the order of insertion.
        m_aids = AidRegisters::AddRegister(
            Db(), QStringLiteral("Aids Norrby"), QStringLiteral("A"), true,
            {{QStringLiteral("Test strips"), QStringLiteral("50 pcs"), QStringLiteral("Glucose"), QStringLiteral("Medilab"),
              qint64(2895000), QStringLiteral("771234"), QStringLiteral("Box of 50"), QStringLiteral("0906")},
             {QStringLiteral("Lancets"), QStringLiteral("100 pcs"), QStringLiteral("Thin"), QStringLiteral("Medilab"),
              qint64(950000), QStringLiteral("771301"), QStringLiteral("Box of 100"), QStringLiteral("0907")}});
        // Inactive and without articles: it gives the tests an "Active" value of False, a search
        // without hits and a register that no article holds back from deletion.
        m_food = AidRegisters::AddRegister(Db(), QStringLiteral("Food Norrby"), QStringLiteral("P"), false, {});
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit(QStringLiteral("Admin unit"));
        // The administrator level is given to the session, not to the user row. The session for
        // m_anna names no level and so gets the default of OpenSession.
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), unit, kSystemAdminLevel)};
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna2", "pw"}), unit)};
        m_unitAdmin = {kEmbeddedServerName, OpenSession(rows.AddUser({"ulla", "pw"}), unit, kUnitAdminLevel)};
    }

    // Both ids are 0 until SetUp has stored the registers.
    int m_aids = 0;
    int m_food = 0;
    FacadeSession m_eva;
    FacadeSession m_anna;
    FacadeSession m_unitAdmin;
};

TEST_P(AdminAidProvRegFacadeTest, RegistersAndArticlesAreListedByNameAndFoundByArticleNumber)
{
    const FacadeDataSet registers = FacadeProxy::Call(m_eva, facade::GetAidProvRegs);
    // "Food Norrby" is inactive and is still listed: the administrator sees registers whether
    // active or not.
    EXPECT_EQ(Values(registers, "Name"), (QStringList{"Aids Norrby", "Food Norrby"}));
    EXPECT_EQ(Values(registers, "RegType"), (QStringList{"A", "P"}));
    EXPECT_EQ(Values(registers, "Active"), (QStringList{"True", "False"}));
    const FacadeDataSet articles = FacadeProxy::Call(m_eva, facade::GetAidProvRegItems, m_aids);
    EXPECT_EQ(Values(articles, "Name"), (QStringList{"Lancets", "Test strips"}));
    // Values() has run to the end of the set, so it is rewound here; the first row by name is
    // Lancets, at 95.00.
    articles->First();
    EXPECT_EQ(articles->FieldByName("Price").AsCurrencyRaw(), 950000);
    EXPECT_EQ(Values(FacadeProxy::Call(m_eva, facade::FindAidProvRegItems, m_aids, QStringLiteral("771234")), "Name"),
              QStringList{"Test strips"});
    // The same article number exists in the aid register, so 0 rows here shows that the search
    // keeps to the register asked for.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::FindAidProvRegItems, m_food, QStringLiteral("771234"))->RecordCount(), 0);
}

TEST_P(AdminAidProvRegFacadeTest, ANewArticleAnswersItsIdAndARegisterWithArticlesIsNotDeleted)
{
    FacadeDataSet article = FacadeProxy::Call(m_eva, facade::NewAidProvRegItem);
    article->Append();
    article->FieldByName("AidProvRegID").SetAsInteger(m_food);
    article->FieldByName("Name").SetAsString("Gluten-free bread");
    article->FieldByName("ArticleNo").SetAsString("880001");
    // Raw currency again: 123450 is 12.345, which uses the third decimal.
    article->FieldByName("Price").SetAsCurrencyRaw(123450);
    article->Post();
    // The answer is the new article's id, proved by reading the article back with it.
    const int id = FacadeProxy::Call(m_eva, facade::UpdateAidProvRegItems, FacadeDelta(*article));
    EXPECT_EQ(Values(FacadeProxy::Call(m_eva, facade::GetAidProvRegItem, id), "Name"), QStringList{"Gluten-free bread"});

    // The register was empty after SetUp; the bread stored above is what makes it in use. Delete()
    // changes the local set, and the refusal comes when the delta is sent, so the fetch and the
    // delete stay outside the checked call.
    FacadeDataSet food = FacadeProxy::Call(m_eva, facade::GetAidProvReg, m_food);
    food->First();
    food->Delete();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::UpdateAidProvRegs, FacadeDelta(*food)); }),
              facade::kRegisterInUseCode);

    // No register has the id 999999, so the article has nowhere to belong and is refused with a
    // code of its own.
    FacadeDataSet lost = FacadeProxy::Call(m_eva, facade::NewAidProvRegItem);
    lost->Append();
    lost->FieldByName("AidProvRegID").SetAsInteger(999999);
    lost->FieldByName("Name").SetAsString("Lost");
    lost->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::UpdateAidProvRegItems, FacadeDelta(*lost)); }),
              facade::kUnknownRegisterCode);
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetAidProvRegs)->RecordCount(), 2);
}

TEST_P(AdminAidProvRegFacadeTest, EveryOperationNeedsAnAdministrator)
{
    // Each call is wrapped in a function so that the loop below can run it and catch its error;
    // the references stay valid because the array lives no longer than the test.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, facade::GetAidProvRegs); },
        [&] { FacadeProxy::Call(m_anna, facade::GetAidProvRegItems, m_aids); },
        [&] { FacadeProxy::Call(m_anna, facade::FindAidProvRegItems, m_aids, QStringLiteral("771234")); },
        [&] {
            // eva fetches the register, since anna may not even read it. The delta is then a
            // proper one, and the sender's rights are what is left to refuse.
            FacadeDataSet food = FacadeProxy::Call(m_eva, facade::GetAidProvReg, m_food);
            food->First();
            food->Delete();
            FacadeProxy::Call(m_anna, facade::UpdateAidProvRegs, FacadeDelta(*food));
        },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequired);
    // Read as eva: the delete that anna sent has removed nothing.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetAidProvRegs)->RecordCount(), 2);
}

// The registers serve every unit's prescriptions: a unit's administrator reads them, the system
// administrator changes them; a delta that names no register is refused as such.
TEST_P(AdminAidProvRegFacadeTest, OnlyTheSystemAdministratorChangesTheRegisters)
{
    EXPECT_EQ(FacadeProxy::Call(m_unitAdmin, facade::GetAidProvRegs)->RecordCount(), 2);
    // Both changes are prepared through eva's session and first sent by the unit's administrator.
    // The edit of "Food Norrby" is sent again unchanged by eva at the end and succeeds, which
    // shows that the first refusal was about the caller and not about the data.
    FacadeDataSet food = FacadeProxy::Call(m_eva, facade::GetAidProvReg, m_food);
    food->First();
    food->Edit();
    food->FieldByName("Name").SetAsString("Food of all units");
    food->Post();
    FacadeDataSet article = FacadeProxy::Call(m_eva, facade::NewAidProvRegItem);
    article->Append();
    article->FieldByName("AidProvRegID").SetAsInteger(m_food);
    article->FieldByName("Name").SetAsString("Gluten-free bread");
    article->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_unitAdmin, facade::UpdateAidProvRegs, FacadeDelta(*food)); }),
              kAdminRightsRequired);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_unitAdmin, facade::UpdateAidProvRegItems, FacadeDelta(*article)); }),
              kAdminRightsRequired);
    // The old name is still there after the refused update.
    EXPECT_EQ(Values(FacadeProxy::Call(m_eva, facade::GetAidProvRegs), "Name"), (QStringList{"Aids Norrby", "Food Norrby"}));

    // Built by hand instead of fetched, so that the set has a name but no register id column. Such
    // a delta is a protocol violation and not one of the facade's own error codes, even for the
    // system administrator.
    DataSet nameOnly;
    nameOnly.AddFieldDef({QStringLiteral("Name"), FieldType::String, 100});
    nameOnly.Append();
    nameOnly.FieldByName("Name").SetAsString("Keyless");
    nameOnly.Post();
    EXPECT_EQ(test::CallError([&] { FacadeProxy::Call(m_eva, facade::UpdateAidProvRegs, FacadeDelta(nameOnly)); }).ErrorCode(),
              kFacadeProtocolViolation);
    FacadeProxy::Call(m_eva, facade::UpdateAidProvRegs, FacadeDelta(*food));
    EXPECT_EQ(Values(FacadeProxy::Call(m_eva, facade::GetAidProvRegs), "Name"),
              (QStringList{"Aids Norrby", "Food of all units"}));
}

// The TEST_P bodies run once for each backend listed here; without an instantiation they would not
// run at all.
INSTANTIATE_TEST_SUITE_P(Backends, AdminAidProvRegFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
