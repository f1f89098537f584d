/*
 * Tests the administration of the ATC register through the embedded facade, on each backend of the
 * suite. The tests read the register into a data set, change it locally and send the changes back
 * as one delta, then read again to see what was stored. Three sessions with different admin levels
 * show who may read and who may save.
 */
#include "ATCCodeFacade.h"
#include "AdminATCCodeFacade.h"
#include "AdminAtcCodeOperations.h"
#include "AtcCodeSchema.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminATCCodeFacade;

// "code|description" of every row, in the order served.
QStringList Codes(const FacadeDataSet& rows)
{
    // Moves the cursor of the data set, which stands past the last row afterwards.
    QStringList codes;
    for (rows->First(); !rows->Eof(); rows->Next())
        codes << rows->FieldByName("AtcCode").AsString() + '|' + rows->FieldByName("Description").AsString();
    return codes;
}

// Adds a row to the local data set; nothing reaches the server before Save.
void AppendCode(DataSet& rows, const QString& code, const QString& description)
{
    rows.Append();
    rows.FieldByName("AtcCode").SetAsString(code);
    rows.FieldByName("Description").SetAsString(description);
    rows.Post();
}

// Two codes; eva administers the system, dora a unit, anna nothing.
class AdminAtcCodeFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations() + AtcCodeMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminAtcCodeFacade(dispatcher); }

    void SetUp() override
    {
        // The base opens the database first. Its skip ends just its own SetUp, so without the
        // check below this one would go on without a backend.
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit("Norrby");
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), unit, kSystemAdminLevel)};
        m_dora = {kEmbeddedServerName, OpenSession(rows.AddUser({"dora", "pw"}), unit, kUnitAdminLevel)};
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unit)};
        SqlQuery(Db(), "INSERT INTO atc_codes (atc_code, description) VALUES ('N02BE01', 'Paracetamol'), "
                       "('A', 'Alimentary tract')")
            .Exec();
    }

    // Reads as eva whatever session the test saves with, and gives a new data set, so edits left
    // over from a refused save don't show up in the comparison.
    FacadeDataSet Register() const { return FacadeProxy::Call(m_eva, facade::GetATCCodes); }
    void Save(const FacadeSession& session, DataSet& rows) const
    {
        FacadeProxy::Call(session, facade::UpdateATCCodes, FacadeDelta(rows));
    }

    FacadeSession m_eva;
    FacadeSession m_dora;
    FacadeSession m_anna;
};

// One delta carries a rename, a deletion and two new codes. A is deleted and added again, which
// works on the primary key only if the deletion is written first. The 300 characters fill the
// widened description column, and " N02 " must come back trimmed.
TEST_P(AdminAtcCodeFacadeTest, SavesNewChangedRenamedAndDeletedCodes)
{
    EXPECT_EQ(Codes(Register()), (QStringList{"A|Alimentary tract", "N02BE01|Paracetamol"}));
    FacadeDataSet rows = Register();
    ASSERT_TRUE(rows->Locate("AtcCode", QString("N02BE01")));
    rows->Edit();
    rows->FieldByName("AtcCode").SetAsString("N02BE51");
    rows->FieldByName("Description").SetAsString(QString(300, 'p'));
    rows->Post();
    ASSERT_TRUE(rows->Locate("AtcCode", QString("A")));
    rows->Delete();
    AppendCode(*rows, " N02 ", "Analgesics");
    AppendCode(*rows, "A", "Alimentary tract and metabolism");
    Save(m_eva, *rows);
    EXPECT_EQ(Codes(Register()),
              (QStringList{"A|Alimentary tract and metabolism", "N02|Analgesics", "N02BE51|" + QString(300, 'p')}));
}

TEST_P(AdminAtcCodeFacadeTest, ARefusedSaveWritesNothing)
{
    struct Case {
        const char* what;
        std::function<void(DataSet&)> change;
        int code;
    };
    // A single blank counts as no code. A and N02BE01 are the codes held from SetUp, so adding A
    // or renaming A to N02BE01 clashes.
    const Case cases[] = {
        {"an empty code", [](DataSet& rows) { AppendCode(rows, " ", "Nothing"); }, facade::kAtcCodeMissingCode},
        {"a code held already", [](DataSet& rows) { AppendCode(rows, "A", "Again"); }, facade::kAtcCodeTakenCode},
        {"a code renamed to one held",
         [](DataSet& rows) {
             rows.Locate("AtcCode", QString("A"));
             rows.Edit();
             rows.FieldByName("AtcCode").SetAsString("N02BE01");
             rows.Post();
         },
         facade::kAtcCodeTakenCode},
    };
    const QStringList before = Codes(Register());
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        FacadeDataSet rows = Register();
        // The valid new code B travels in the same delta as the faulty change. If it were stored
        // before the refusal, the register would differ from what it was before.
        AppendCode(*rows, "B", "Blood");
        refused.change(*rows);
        EXPECT_EQ(FacadeErrorCodeOf([&] { Save(m_eva, *rows); }), refused.code);
        EXPECT_EQ(Codes(Register()), before);
    }
}

// anna can't even read. dora reads the rows but can't save the deletion of the first one, so eva
// still finds both codes.
TEST_P(AdminAtcCodeFacadeTest, ReadingNeedsAnAdministratorAndSavingASystemAdministrator)
{
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_anna, facade::GetATCCodes); }), kAdminRightsRequiredCode);
    FacadeDataSet rows = FacadeProxy::Call(m_dora, facade::GetATCCodes);
    rows->First();
    rows->Delete();
    EXPECT_EQ(FacadeErrorCodeOf([&] { Save(m_dora, *rows); }), kAdminRightsRequiredCode);
    EXPECT_EQ(Register()->RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminAtcCodeFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
