/*
 * Tests reading and saving the zip-code register through the facade, with sessions at three levels
 * of rights. Register() fetches the rows, a test edits that data set locally, and Save() sends
 * just the changes. Places() turns a register into strings, so that whole contents can be compared
 * before and after a save.
 */
#include "AdminZipCodeFacade.h"
#include "AdminZipCodeOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminZipCodeFacade;

// "zip|city|district|state|cityCode|districtCode|stateCode" of every row, in the order served.
QStringList Places(const FacadeDataSet& rows)
{
    QStringList places;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        QStringList cells;
        // The ids are left out, since their values are up to the database. Empty cells stay
        // visible as bars: "11122|Ostby|||||".
        for (const char* field : {"ZipCode", "City", "District", "State", "CityCode", "DistrictCode", "StateCode"})
            cells << rows->FieldByName(QLatin1String(field)).AsString();
        places << cells.join('|');
    }
    return places;
}

// The register before the numbering migration holds two places; eva administers the system,
// dora a unit, anna nothing.
class AdminZipCodeFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The numbering migration comes last because it copies and replaces the zip_codes table of
        // the patient area.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + AdminZipCodeMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminZipCodeFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp does not end this function, so it stops here before using the
        // database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit("Norrby");
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), unit, kSystemAdminLevel)};
        m_dora = {kEmbeddedServerName, OpenSession(rows.AddUser({"dora", "pw"}), unit, kUnitAdminLevel)};
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unit)};
        // 8000 is inserted before 11122, the reverse of the order served, so the reading test
        // really checks the sorting. No id is given; the table has to assign it.
        SqlQuery(Db(), "INSERT INTO zip_codes (zip_code, city, district, state, city_code, district_code, state_code) "
                       "VALUES ('8000', 'Aarhus C', 'Midt', 'Jylland', '751', 'M', 'J'), "
                       "('11122', 'Ostby', '', '', '', '', '')")
            .Exec();
    }

    FacadeDataSet Register() const { return FacadeProxy::Call(m_eva, facade::GetZipCodes); }

    int Save(const FacadeSession& session, DataSet& rows) const
    {
        // FacadeDelta sends the pending changes of the rows, so they must be posted or deleted in
        // the data set before this call.
        return FacadeProxy::Call(session, facade::SaveZipCodes, FacadeDelta(rows));
    }

    FacadeSession m_eva;
    FacadeSession m_dora;
    FacadeSession m_anna;
};

TEST_P(AdminZipCodeFacadeTest, ServesTheWholeRegisterNumberedByZipCode)
{
    const FacadeDataSet rows = Register();
    // Text order puts 11122 ahead of 8000.
    EXPECT_EQ(Places(rows), (QStringList{"11122|Ostby|||||", "8000|Aarhus C|Midt|Jylland|751|M|J"}));
    rows->First();
    const int first = rows->FieldByName("ZipCodeID").AsInteger();
    rows->Next();
    // The exact numbers are not fixed, just that they are positive and differ from row to row.
    EXPECT_GT(first, 0);
    EXPECT_NE(rows->FieldByName("ZipCodeID").AsInteger(), first);
    // The field sizes reach the client, which can then limit what is typed.
    EXPECT_EQ(rows->FieldDefs().at(rows->FieldByName("ZipCode").Index()).size, 10);
    EXPECT_EQ(rows->FieldDefs().at(rows->FieldByName("City").Index()).size, 50);
}

TEST_P(AdminZipCodeFacadeTest, SavesInsertedChangedAndDeletedRowsAndCountsThem)
{
    FacadeDataSet rows = Register();
    ASSERT_TRUE(rows->Locate("ZipCode", "8000"));
    // Changes the district alone; the other cells of the row must come back as they were.
    rows->Edit();
    rows->FieldByName("District").SetAsString("Centrum");
    rows->Post();
    ASSERT_TRUE(rows->Locate("ZipCode", "11122"));
    rows->Delete();
    // The new row gets no ZipCodeID here, and the check at the end shows that the server supplied
    // one.
    rows->Append();
    rows->FieldByName("ZipCode").SetAsString("9000");
    rows->FieldByName("City").SetAsString("Aalborg");
    rows->Post();

    // One changed, one deleted and one added row make 3.
    EXPECT_EQ(Save(m_eva, *rows), 3);
    const FacadeDataSet saved = Register();
    EXPECT_EQ(Places(saved), (QStringList{"8000|Aarhus C|Centrum|Jylland|751|M|J", "9000|Aalborg|||||"}));
    ASSERT_TRUE(saved->Locate("ZipCode", "9000"));
    EXPECT_GT(saved->FieldByName("ZipCodeID").AsInteger(), 0);
}

TEST_P(AdminZipCodeFacadeTest, ARefusedSaveWritesNothing)
{
    struct Case {
        const char* what;
        std::function<void(DataSet&)> change;
        int code;
    };
    // Returns a function that adds one row when it is called. It captures the pointers by value,
    // which is sound because the callers pass string literals.
    const auto append = [](const char* zip, const char* city) {
        return [zip, city](DataSet& rows) {
            rows.Append();
            rows.FieldByName("ZipCode").SetAsString(QLatin1String(zip));
            rows.FieldByName("City").SetAsString(QLatin1String(city));
            rows.Post();
        };
    };
    // The first case has two spaces as its zip code, so it also covers trimming. The second leaves
    // the district unset and must still clash with the stored Ostby, whose district is empty.
    const Case cases[] = {
        {"a new row without a zip code", append("  ", "Solby"), facade::kZipCodeMissingCode},
        {"a second Ostby of 11122", append("11122", "Ostby"), facade::kZipPlaceTakenCode},
        {"a changed row without a zip code",
         [](DataSet& rows) {
             rows.Locate("ZipCode", "8000");
             rows.Edit();
             rows.FieldByName("ZipCode").Clear();
             rows.Post();
         },
         facade::kZipCodeMissingCode},
    };
    const QStringList before = Places(Register());
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        // Fetched afresh for each case, so the pending changes of one do not carry over into the
        // next.
        FacadeDataSet rows = Register();
        // A good row goes along with the bad one. If a refused save kept part of its changes, 7000
        // Fredericia would show up in the comparison.
        append("7000", "Fredericia")(*rows);
        refused.change(*rows);
        EXPECT_EQ(FacadeErrorCodeOf([&] { Save(m_eva, *rows); }), refused.code);
        // For the duplicate place this also proves the rollback, because that check runs after the
        // rows have been written.
        EXPECT_EQ(Places(Register()), before);
    }
}

TEST_P(AdminZipCodeFacadeTest, ReadingNeedsAnAdministratorAndSavingASystemAdministrator)
{
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_anna, facade::GetZipCodes); }), kAdminRightsRequiredCode);
    // A unit administrator may read the whole register, though not save it.
    EXPECT_EQ(FacadeProxy::Call(m_dora, facade::GetZipCodes)->RecordCount(), 2);

    FacadeDataSet rows = Register();
    rows->First();
    rows->Delete();
    // The change itself is valid, so the refusal can only come from dora's rights.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Save(m_dora, *rows); }), kAdminRightsRequiredCode);
    EXPECT_EQ(Register()->RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminZipCodeFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
