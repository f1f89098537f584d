/*
 * Checks the diagnosis demo data on every test backend, both through facade calls and by reading
 * the tables. Each test fills an empty installation in a fixed order: the general demo data, the
 * foundation data and then the diagnoses, which build on the patients, units and journal types
 * already there. The first test logs in as a demo user and looks at registers and one casebook;
 * the second compares the casebooks of two other editions with exact lists.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "DiagnoseDemoData.h"
#include "DiagnoseFacade.h"
#include "DiagnoseFacadeOperations.h"
#include "DiagnoseRows.h"
#include "EditionDemoRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DiagnoseFacade;

// The demo installation as a new user meets it: "anna" at Norrby opens the first demo casebook.
class DiagnoseDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // The order matters: the engine's own tables come before DiagnoseMigrations, because the
    // complement table has a foreign key to diagnose_rows.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               DiagnoseEngine().TableMigrations() + DiagnoseMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // Both registrations are needed, since the data-row engine has operations of its own
        // beside those of the diagnosis facade.
        DiagnoseEngine().Register(dispatcher);
        RegisterDiagnoseFacade(dispatcher);
    }

    // The statement is decoded as UTF-8, which lets the unit name with its Swedish letter match
    // the stored one.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
};

TEST_P(DiagnoseDemoDataTest, EachJournalTypeHasRegistersAndTheFirstCasebookHasDiagnoses)
{
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    // Run twice on purpose: the count of four lists below would be higher if a second run inserted
    // its rows again.
    AddDiagnoseDemoData(Db());
    AddDiagnoseDemoData(Db());
    const FacadeSession session{kEmbeddedServerName,
                                OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"),
                                            IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"))};
    for (const char* type : {"Primary care", "Child health", "School health"}) {
        const int typeId = SqlQuery(Db(), QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"))
                               .Bind(QStringLiteral("name"), QString::fromUtf8(type))
                               .ExecScalar()
                               .toInt();
        const FacadeDataSet lists = FacadeProxy::Call(session, GetDiagnoseLists, typeId);
        // The type name is printed on failure, since the loop makes the same check for three
        // journal types.
        EXPECT_TRUE(lists->Locate(Fields::kActive, true)) << type;
    }
    EXPECT_EQ(IdOf("SELECT COUNT(*) FROM diagnose_lists"), 4) << "a second run adds nothing";

    // The first casebook is taken to be that of the living patient with the lowest id.
    const int patient = IdOf("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE");
    const auto [rows, complements] = FacadeProxy::Call(
        session, GetPatientDiagnoses, patient, IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"));
    // Five counts the discontinued diagnosis too, as this list does not filter those out. The two
    // complements are the total over all five rows.
    EXPECT_EQ(rows->RecordCount(), 5);
    EXPECT_EQ(complements->RecordCount(), 2);
    // Locate also moves the cursor, and the checks after it read the row it found. It is therefore
    // an ASSERT: without the row they would look at the wrong one.
    ASSERT_TRUE(rows->Locate(Fields::kCode, QStringLiteral("I48")));
    EXPECT_GT(rows->FieldByName(Fields::kCancelDataRowID).AsInteger(), 0);
    ASSERT_TRUE(rows->Locate(Fields::kCode, QStringLiteral("E11")));
    EXPECT_TRUE(rows->FieldByName(Fields::kChronicDia).AsBoolean());
    EXPECT_EQ(rows->FieldByName(Fields::kChronicYear).AsString(), QStringLiteral("2019"));
}

TEST_P(DiagnoseDemoDataTest, TheDanishAndTheLatvianCasebookHoldDiagnosesOfTheServedRegister)
{
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    AddDiagnoseDemoData(Db());
    const DataRowTable table(DiagnoseEngine().Module());
    // The lists are compared in order, so a change in the order of the demo diagnoses fails here
    // as well as a change of code.
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Fields::kCode), (QStringList{"I10", "E11", "J06"}));
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kCode), (QStringList{"R51", "J06"}));
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kName),
              (QStringList{"Headache", "Upper respiratory infection"}))
        << "named as the register names them";
    // Matched by position with the Danish codes above: I10 has 2018, E11 has 2024 and J06 has no
    // year.
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Fields::kChronicYear), (QStringList{"2018", "2024", ""}));
}

INSTANTIATE_TEST_SUITE_P(Backends, DiagnoseDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
