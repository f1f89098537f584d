/*
 * Saves, reads, lists and moves agreements through the facade proxy and checks what is stored,
 * what is refused and who may call, with plain SQL as a second look at the tables. The fixture
 * opens a system administrator's session, and its save helper turns a blank row into a stored
 * agreement whose id the tests then use. A second fixture leaves one migration out of its
 * database, writes rows under the earlier rules and then runs the full list over them. Both
 * fixtures run once for each backend the test support lists.
 */
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcAgreementFacade.h"
#include "EconomyAgreements.h"
#include "EconomyWorld.h"
#include "FacadeError.h"
#include "Migrations.h"
#include "ServerTestData.h"
#include "Session.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace agreements = EcAgreementFacade;

// Agreements of the clinic module as a system administrator at Norrby keeps them.
class EconomyAgreementsTest : public test::EconomyWorld {
protected:
    // The world must stand before a session can be opened in it. A skip in the base SetUp returns
    // from that method alone, so it is asked for here before anything touches the database.
    void SetUp() override
    {
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        m_adminTicket = OpenSystemAdminSession();
    }

    // Holds the ticket from SetUp, so it is of use only once SetUp has run to its end.
    FacadeSession Admin() const { return {kEmbeddedServerName, m_adminTicket, m_norrby}; }

    // Reading id 0 supplies a dataset with the right columns to append to. The module and name are
    // set before fill runs, so a test can overrule them as well as add fields. The result is the
    // id returned by the save, and a refusal comes out of this call as an error.
    int SaveAgreement(const QString& name, int ecModuleId, const std::function<void(DataSet&)>& fill = {})
    {
        const FacadeDataSet row = FacadeProxy::Call(Admin(), agreements::GetEcContract, 0);
        row->Append();
        row->FieldByName(agreements::Fields::kEcModuleID).SetAsInteger(ecModuleId);
        row->FieldByName(agreements::Fields::kName).SetAsString(name);
        // An empty std::function throws when called, and the default argument is one.
        if (fill)
            fill(*row);
        // The appended row is posted first, so that the delta is taken from a finished row.
        row->Post();
        return FacadeProxy::Call(Admin(), agreements::SaveEcContract, FacadeDelta(*row));
    }
    QString m_adminTicket;
};

TEST_P(EconomyAgreementsTest, AgreementKeepsItsLimitsStartAndCounterParty)
{
    const int id = SaveAgreement(QStringLiteral("Region"), m_clinic, [](DataSet& row) {
        row.FieldByName(agreements::Fields::kAgreementID).SetAsInteger(4711);
        row.FieldByName(agreements::Fields::kAgreementCode).SetAsString(QStringLiteral("R-1"));
        // Raw amounts count ten-thousandths, and the last digit group is the decimals:
        // 1'000'000'0000 is 1,000,000 and 12'5050 is 12.5050.
        row.FieldByName(agreements::Fields::kReimbursementLimit1).SetAsCurrencyRaw(1'000'000'0000LL);
        row.FieldByName(agreements::Fields::kReimbursementLimit2).SetAsCurrencyRaw(2'000'000'0000LL);
        row.FieldByName(agreements::Fields::kInitialReimbursement).SetAsCurrencyRaw(12'5050);
        row.FieldByName(agreements::Fields::kStartMonth).SetAsInteger(7);
        row.FieldByName(agreements::Fields::kResetYear).SetAsInteger(2028);
        row.FieldByName(agreements::Fields::kManualLevelShift).SetAsBoolean(true);
        row.FieldByName(agreements::Fields::kAddressID).SetAsInteger(42);
    });
    ASSERT_GT(id, 0);
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), agreements::GetEcContract, id);
    // Fatal on purpose, as the field checks below need a row to read.
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(agreements::Fields::kName).AsString(), QStringLiteral("Region"));
    EXPECT_EQ(stored->FieldByName(agreements::Fields::kAgreementID).AsInteger(), 4711);
    EXPECT_EQ(stored->FieldByName(agreements::Fields::kAgreementCode).AsString(), QStringLiteral("R-1"));
    EXPECT_EQ(stored->FieldByName(agreements::Fields::kReimbursementLimit2).AsCurrencyRaw(), 2'000'000'0000LL);
    EXPECT_EQ(stored->FieldByName(agreements::Fields::kInitialReimbursement).AsCurrencyRaw(), 12'5050);
    EXPECT_EQ(stored->FieldByName(agreements::Fields::kStartMonth).AsInteger(), 7);
    EXPECT_EQ(stored->FieldByName(agreements::Fields::kResetYear).AsInteger(), 2028);
    EXPECT_TRUE(stored->FieldByName(agreements::Fields::kManualLevelShift).AsBoolean());
    // The level was not filled in above, so 1 is what a new agreement starts at.
    EXPECT_EQ(stored->FieldByName(agreements::Fields::kCurrentReimbLevel).AsInteger(), 1);
    EXPECT_EQ(stored->FieldByName(agreements::Fields::kAddressID).AsInteger(), 42);

    // Clearing the counter-party stores none.
    stored->Edit();
    stored->FieldByName(agreements::Fields::kAddressID).Clear();
    stored->Post();
    // Saving the delta of a row that was read back updates that agreement, and the same id is
    // returned.
    EXPECT_EQ(FacadeProxy::Call(Admin(), agreements::SaveEcContract, FacadeDelta(*stored)), id);
    EXPECT_TRUE(FacadeProxy::Call(Admin(), agreements::GetEcContract, id)->FieldByName(agreements::Fields::kAddressID).IsNull());
}

// Keeps null and 0 apart: the first agreement leaves the id untouched, the second sets it to 0.
TEST_P(EconomyAgreementsTest, AnAgreementWithoutIdStoresNoneAndZeroIsAnIdOfItsOwn)
{
    const int none = SaveAgreement(QStringLiteral("Region"), m_clinic);
    const int zero = SaveAgreement(QStringLiteral("County"), m_clinic,
                                   [](DataSet& row) { row.FieldByName(agreements::Fields::kAgreementID).SetAsInteger(0); });
    EXPECT_TRUE(
        FacadeProxy::Call(Admin(), agreements::GetEcContract, none)->FieldByName(agreements::Fields::kAgreementID).IsNull());
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), agreements::GetEcContract, zero);
    // Null is ruled out before the value is compared, because the difference between no id and 0
    // is the point here.
    ASSERT_FALSE(stored->FieldByName(agreements::Fields::kAgreementID).IsNull());
    EXPECT_EQ(stored->FieldByName(agreements::Fields::kAgreementID).AsInteger(), 0);

    // Clearing a stored id stores none.
    stored->Edit();
    stored->FieldByName(agreements::Fields::kAgreementID).Clear();
    stored->Post();
    FacadeProxy::Call(Admin(), agreements::SaveEcContract, FacadeDelta(*stored));
    // The two rows are Region, which never had an id, and County, whose 0 was just cleared. Had
    // the clearing been stored as 0, the count would be 1.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ec_contracts WHERE agreement_id IS NULL")), QStringList({"2"}));
}

TEST_P(EconomyAgreementsTest, SaveRefusesValuesOutsideTheirRangeAndUnknownModules)
{
    // Each case departs from a valid agreement in one respect, so the code it gets can be put down
    // to that. The module is a member of its own because the save helper takes it as an argument,
    // which lets the last case leave fill empty.
    struct Case {
        const char* what;
        std::function<void(DataSet&)> fill;
        int module;
        int code;
    };
    const QList<Case> cases = {
        {"month 0", [](DataSet& row) { row.FieldByName(agreements::Fields::kStartMonth).SetAsInteger(0); }, m_clinic,
         agreements::kAgreementValueCode},
        {"month 13", [](DataSet& row) { row.FieldByName(agreements::Fields::kStartMonth).SetAsInteger(13); }, m_clinic,
         agreements::kAgreementValueCode},
        {"level 4", [](DataSet& row) { row.FieldByName(agreements::Fields::kCurrentReimbLevel).SetAsInteger(4); }, m_clinic,
         agreements::kAgreementValueCode},
        {"no module", {}, 99999, EcAdminFacade::kOtherModuleCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveAgreement(QStringLiteral("Bad"), c.module, c.fill); }), c.code);
    }
    // The refused saves share one name, so a single query shows that none of them left a row.
    EXPECT_TRUE(Rows(QStringLiteral("SELECT name FROM ec_contracts WHERE name = 'Bad'")).isEmpty());
    // The edges of the ranges are stored.
    EXPECT_GT(SaveAgreement(QStringLiteral("December"), m_clinic,
                            [](DataSet& row) {
                                // Month 12 and level 3 lie just below the refused 13 and 4, which
                                // pins both upper limits from either side.
                                row.FieldByName(agreements::Fields::kStartMonth).SetAsInteger(12);
                                row.FieldByName(agreements::Fields::kCurrentReimbLevel).SetAsInteger(3);
                            }),
              0);
}

// A unit has at most one agreement, so setting a new one moves the unit instead of adding a link.
// Both units start in Region; Surgery then goes to County and Orthopaedics to none.
TEST_P(EconomyAgreementsTest, UnitsMoveBetweenAgreementsOfTheirModuleOnly)
{
    const int region = SaveAgreement(QStringLiteral("Region"), m_clinic);
    const int county = SaveAgreement(QStringLiteral("County"), m_clinic);
    const int otherModule = AddEcModule(QStringLiteral("Other"));
    const int foreign = SaveAgreement(QStringLiteral("Foreign"), otherModule);
    const int surgery = AddEcUnit(m_clinic, QStringLiteral("Surgery"));
    const int ortho = AddEcUnit(m_clinic, QStringLiteral("Orthopaedics"));

    FacadeProxy::Call(Admin(), agreements::SetEcUnitContract, surgery, region);
    FacadeProxy::Call(Admin(), agreements::SetEcUnitContract, ortho, region);
    // The names come back in alphabetical order, although Surgery was both created and linked
    // first.
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), agreements::GetEcContractUnits, region), agreements::Fields::kName),
              (QStringList{QStringLiteral("Orthopaedics"), QStringLiteral("Surgery")}));

    FacadeProxy::Call(Admin(), agreements::SetEcUnitContract, surgery, county);
    // Agreement 0 takes the unit out of its agreement. Reading the unit then gives 0 as a normal
    // answer, whereas an unknown unit is an error.
    FacadeProxy::Call(Admin(), agreements::SetEcUnitContract, ortho, 0);
    EXPECT_EQ(FacadeProxy::Call(Admin(), agreements::GetEcUnitContract, surgery), county);
    EXPECT_EQ(FacadeProxy::Call(Admin(), agreements::GetEcUnitContract, ortho), 0);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), agreements::GetEcUnitContract, 99999); }),
              EcAdminFacade::kEcRecordNotFoundCode);
    EXPECT_TRUE(Column(*FacadeProxy::Call(Admin(), agreements::GetEcContractUnits, region), agreements::Fields::kName).isEmpty());
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), agreements::GetEcContractUnits, county), agreements::Fields::kEcUnitID),
              QStringList{QString::number(surgery)});

    // The unit is the clinic's and the agreement is another module's, so they may not be joined.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), agreements::SetEcUnitContract, surgery, foreign); }),
              EcAdminFacade::kOtherModuleCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), agreements::SetEcUnitContract, 99999, county); }),
              EcAdminFacade::kEcRecordNotFoundCode);
    // Read from the table to show that the refused move left Surgery in County.
    EXPECT_EQ(Rows(QStringLiteral("SELECT ec_contract_id FROM ec_units WHERE ec_unit_id = %1").arg(surgery)),
              QStringList{QString::number(county)});
}

// County is saved last and inactive, yet must come first; the other module's agreement must not
// appear.
TEST_P(EconomyAgreementsTest, AModulesAgreementsAreListedByNameActiveOrNot)
{
    SaveAgreement(QStringLiteral("Region"), m_clinic);
    SaveAgreement(QStringLiteral("County"), m_clinic,
                  [](DataSet& row) { row.FieldByName(agreements::Fields::kActive).SetAsBoolean(false); });
    SaveAgreement(QStringLiteral("Elsewhere"), AddEcModule(QStringLiteral("Other clinic")));
    const FacadeDataSet listed = FacadeProxy::Call(Admin(), agreements::GetEcContracts, m_clinic);
    // Name and state are joined into one string, so the single comparison covers order, state and
    // which agreements are listed.
    QStringList names;
    for (listed->First(); !listed->Eof(); listed->Next())
        names << listed->FieldByName(agreements::Fields::kName).AsString() +
                     (listed->FieldByName(agreements::Fields::kActive).AsBoolean() ? "" : " (inactive)");
    EXPECT_EQ(names, (QStringList{"County (inactive)", "Region"}));
}

TEST_P(EconomyAgreementsTest, EveryOperationNeedsASystemAdministrator)
{
    const int region = SaveAgreement(QStringLiteral("Region"), m_clinic);
    const int unit = AddEcUnit(m_clinic, QStringLiteral("Surgery"));
    // The administrator prepares a real change here, so that the save tried later by Anna has
    // nothing wrong with it but her rights.
    const FacadeDataSet row = FacadeProxy::Call(Admin(), agreements::GetEcContract, region);
    row->Edit();
    row->FieldByName(agreements::Fields::kName).SetAsString(QStringLiteral("Taken"));
    row->Post();
    // The calls are stored and run in the loop below. They capture by reference, so the ids and
    // the row must outlive the list.
    const QList<std::pair<const char*, std::function<void()>>> calls = {
        {"read", [&] { FacadeProxy::Call(Anna(), agreements::GetEcContract, region); }},
        {"save", [&] { FacadeProxy::Call(Anna(), agreements::SaveEcContract, FacadeDelta(*row)); }},
        {"units", [&] { FacadeProxy::Call(Anna(), agreements::GetEcContractUnits, region); }},
        {"move", [&] { FacadeProxy::Call(Anna(), agreements::SetEcUnitContract, unit, region); }},
        {"unit's agreement", [&] { FacadeProxy::Call(Anna(), agreements::GetEcUnitContract, unit); }},
        {"list", [&] { FacadeProxy::Call(Anna(), agreements::GetEcContracts, m_clinic); }},
    };
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        EXPECT_EQ(test::FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    }
    // The name would be Taken if the refused save had gone through.
    EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM ec_contracts WHERE ec_contract_id = %1").arg(region)),
              QStringList{QStringLiteral("Region")});
    // Shows in the same way that the refused move linked no unit.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ec_units WHERE ec_contract_id IS NOT NULL")),
              QStringList{QStringLiteral("0")});
}

// The database as it stood while an agreement without id was stored with the id 0.
class AgreementIdMigrationTest : public EconomyAgreementsTest {
protected:
    // Gives the base list without the one migration under test, so the fixture starts from the
    // earlier table.
    QList<Migration> Migrations() const override
    {
        return MigrationsWithout(EconomyAgreementsTest::Migrations(), EconomyAgreementWithoutIdMigration());
    }
    // Binds the clinic to :module, so the statement must contain that placeholder.
    void Insert(const QString& sql) { SqlQuery(Db(), sql).Bind(QStringLiteral("module"), m_clinic).Exec(); }
};

TEST_P(AgreementIdMigrationTest, StoredZerosBecomeNoIdAndOtherIdsStay)
{
    Insert(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES (:module, 'Without')"));
    Insert(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, agreement_id) VALUES (:module, 'Region', 4711)"));
    // The earlier column refuses an explicit null, while the row above that leaves the column out
    // gets its default, 0.
    EXPECT_ANY_THROW(
        Insert(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name, agreement_id) VALUES (:module, 'Null', NULL)")))
        << "an id was required before";
    // Turns null into the word none so that it cannot be mistaken for 0. The cast makes the number
    // text, as COALESCE needs values of one type.
    const QString stored = QStringLiteral("SELECT name, COALESCE(CAST(agreement_id AS VARCHAR(20)), 'none'), agreement_code "
                                          "FROM ec_contracts ORDER BY name");
    ASSERT_EQ(Rows(stored), QStringList({"Region|4711|", "Without|0|"}));

    // The qualified call reaches the full list. An unqualified one would get this fixture's
    // shortened list, and the migration under test would not run.
    RunMigrations(Db(), EconomyAgreementsTest::Migrations());

    // Only the 0 becomes null; 4711 is left as it was.
    EXPECT_EQ(Rows(stored), QStringList({"Region|4711|", "Without|none|"}));
    Insert(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES (:module, 'Later')"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT COALESCE(CAST(agreement_id AS VARCHAR(20)), 'none') FROM ec_contracts WHERE "
                                  "name = 'Later'")),
              QStringList({"none"}))
        << "no default id";
    // Goes through the facade once more, to show that saving without an id also works on a
    // migrated table.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), agreements::GetEcContract, SaveAgreement(QStringLiteral("Saved"), m_clinic))
                    ->FieldByName(agreements::Fields::kAgreementID)
                    .IsNull());
}

// Tests belong to the fixture they name, so the derived fixture runs its own test and does not
// repeat the base fixture's tests on the earlier table.
INSTANTIATE_TEST_SUITE_P(Backends, AgreementIdMigrationTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, EconomyAgreementsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
