/*
 * Tests the vaccination operations through FacadeProxy on an embedded server, for each database
 * backend. One fixture loads the demo data and checks the register, the terms and the vaccinations
 * a demo user sees. The other builds a small world of units, users and one patient, and checks
 * warnings, attention signals and refusals. Both take their tables from VaccinationStore and their
 * operations from RegisterVaccination, so a table or facade added there reaches both.
 */
#include "CasebookWorld.h"
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoData.h"
#include "EditionDemoRows.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "PrescriptionSchema.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "VaccinationDemoData.h"
#include "VaccinationFacade.h"
#include "VaccinationSchema.h"
#include "Vaccinations.h"
#include "WarningServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace vacc = VaccinationFacade;
using namespace VaccinationFacade::Fields;

// The data row operations under the vaccination class name, so that GetDataRows below reads
// vaccinations and not another module's rows.
const DataRowOperations kRows(vacc::kCoClass);

// Order counts: the term tables stand before VaccinationMigrations, whose tables have foreign keys
// to terms. The warning tables belong here because GetVaccinationWarnings reads the warning rows.
QList<Migration> VaccinationStore()
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
           OutboxMigrations() + ReportMigrations() + AddressMigrations() + PrescriptionMigrations() +
           VaccinationEngine().TableMigrations() + VaccinationMigrations() + test::WarningTables();
}

// The engine brings the operations on the rows, the facade the register, terms and signals. The
// warning operations are there so that the signal tests can save warnings through ordinary calls.
void RegisterVaccination(Dispatcher& dispatcher)
{
    VaccinationEngine().Register(dispatcher);
    RegisterVaccinationFacade(dispatcher);
    test::RegisterWarnings(dispatcher);
}

// The demo installation as a new user meets it: "anna" at Norrby opens the first patient.
class VaccinationDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return VaccinationStore(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterVaccination(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        // Comes last, since it writes vaccinations into the casebooks of demo patients, who must
        // exist by then. The count is kept because a test calls the function again and compares.
        m_added = AddVaccinationDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
    }

    // Reads one number from the database. toInt gives 0 for a null value, so an id that was not
    // found shows up as 0 and not as an error. fromUtf8 keeps letters such as the "å" in the
    // unit's name.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    int m_added = 0;
    FacadeSession m_session;
};

TEST_P(VaccinationDemoDataTest, TheRegisterTermsAndVaccinationsAreThereOnce)
{
    // The first run, in SetUp, must add rows and the second none; otherwise a repeated demo set-up
    // would double the register.
    EXPECT_GT(m_added, 0);
    EXPECT_EQ(AddVaccinationDemoData(Db()), 0);

    const FacadeDataSet vaccines = FacadeProxy::Call(m_session, vacc::GetVaccineRegister);
    // Names and codes are compared in the register's order, row against row: "DTP-IPV" is second
    // in both lists, with J07CA02.
    EXPECT_EQ(test::ColumnTexts(*vaccines, kName), QStringList({"Influenza", "DTP-IPV", "MMR", "Hepatitis B", "Rotavirus"}));
    EXPECT_EQ(test::ColumnTexts(*vaccines, kATC), QStringList({"J07BB02", "J07CA02", "J07BD52", "J07BC01", "J07BH01"}));
    // Goes back to the first row, so that the read does not depend on where ColumnTexts left the
    // cursor. The field holds a whole HTML link, not a bare address.
    vaccines->First();
    EXPECT_TRUE(vaccines->FieldByName(kInfoURL).AsString().startsWith(QStringLiteral("<a href=\"https://")));

    const FacadeDataSet routes = FacadeProxy::Call(m_session, vacc::GetAdministrationTerms);
    EXPECT_EQ(test::ColumnTexts(*routes, kTermName), QStringList({"Intramuscular", "Subcutaneous", "Oral", "Intranasal"}));
    const FacadeDataSet sites = FacadeProxy::Call(m_session, vacc::GetLocationTerms);
    EXPECT_EQ(test::ColumnTexts(*sites, kTermName).first(), QStringLiteral("Left upper arm"));
    // The register's default route of the first vaccine is a listed route.
    EXPECT_TRUE(test::ColumnTexts(*routes, kTermID).contains(QString::number([&] {
        vaccines->First();
        return vaccines->FieldByName(kAdministrationID).AsInteger();
    }())));

    // The lowest id stands for the first demo patient, so the test needs no name or code number.
    const int patient = IdOf("SELECT MIN(patient_id) FROM patients");
    const int primary = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, patient, primary);
    EXPECT_EQ(test::ColumnTexts(*rows, kName), QStringList({"DTP-IPV", "MMR", "Influenza", "Hepatitis B"}));
    EXPECT_EQ(test::ColumnTexts(*rows, kNotTaken), QStringList({"False", "False", "False", "True"}));
    // With a limit of 2 the newest rows come first, so the answer is the end of the full list
    // turned round: "Hepatitis B", then "Influenza".
    const FacadeDataSet newest = FacadeProxy::Call(m_session, kRows.GetMiniDataRows, patient, primary, 2);
    EXPECT_EQ(test::ColumnTexts(*newest, kName), QStringList({"Hepatitis B", "Influenza"}));
}

// The demo child's child health casebook shows his programme, each dose at his age then.
TEST_P(VaccinationDemoDataTest, TheDemoChildsProgrammeIsInHisChildHealthCasebook)
{
    const int child = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    const int childHealth = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Child health'");
    // Stops here if the patient or the journal type is not found, as the call below would then ask
    // for id 0.
    ASSERT_GT(child, 0);
    ASSERT_GT(childHealth, 0);
    const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, child, childHealth);
    QStringList doses;
    // Each row becomes one text of date, vaccine and dose number, such as "2015-10-13 Rotavirus
    // 1", so that a single comparison covers all three.
    for (rows->First(); !rows->Eof(); rows->Next())
        doses << QStringLiteral("%1 %2 %3")
                     .arg(rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date().toString(Qt::ISODate),
                          rows->FieldByName(kName).AsString(), rows->FieldByName(kIteration).AsString());
    // With the ISO date in front, sorting as text puts the doses in order of time and, within a
    // day, of name. The test therefore does not depend on the row order of the answer.
    doses.sort();
    EXPECT_EQ(doses, (QStringList{"2015-10-13 Rotavirus 1", "2015-12-01 DTP-IPV 1", "2015-12-01 Hepatitis B 1",
                                  "2015-12-01 Rotavirus 2", "2016-01-31 DTP-IPV 2", "2016-01-31 Hepatitis B 2",
                                  "2016-08-31 DTP-IPV 3", "2016-08-31 Hepatitis B 3", "2017-03-02 MMR 1"}));
    // Nine rows: two of Rotavirus, three each of DTP-IPV and Hepatitis B, and one MMR, none of
    // them marked as not taken.
    EXPECT_EQ(test::ColumnTexts(*rows, kNotTaken), QStringList(9, QStringLiteral("False")));
}

TEST_P(VaccinationDemoDataTest, TheDanishAndTheLatvianPatientHaveVaccinationsOfTheRegisterInTheirOwnCasebook)
{
    // The rows are read from the database by their table description and not through anna's
    // session, so her rights play no part in this test.
    const DataRowTable table(VaccinationFacade::VaccinationModule());
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, kName), QStringList({"DTP-IPV", "Influenza"}));
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, kName), QStringList({"Hepatitis B", "Influenza"}));
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, kBatchNr), QStringList({"HB-0518", "FL-8177"}));
}

// The TEST_P bodies run only through this line, once for each backend in the list.
INSTANTIATE_TEST_SUITE_P(Backends, VaccinationDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// Anna at Norrby reads "Primary care" only; Bo at Söderby reads "School health".
class VaccinationSignalsTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    VaccinationSignalsTest() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.school = 3}}) {}

    QList<Migration> Migrations() const override { return VaccinationStore(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterVaccination(dispatcher); }

    void SetUp() override
    {
        CasebookWorld::SetUp();
        if (IsSkipped())
            return;
        // Added once the units and users are in place; the tests share this patient.
        m_patient = test::AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta")});
    }

    // Writes a signal straight into the table, for the shared patient and the primary care
    // casebook. The cancel column is left out, and the category is free, so that signals of
    // different categories can lie side by side.
    void AddAttention(const char* atc, const char* category)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO patient_attentions (patient_id, journal_type_id, text, atc_code, "
                                      "category) VALUES (:patient, :type, 'Signal', :atc, :category)"))
            .Bind(QStringLiteral("patient"), m_patient)
            .Bind(QStringLiteral("type"), m_primary)
            .Bind(QStringLiteral("atc"), QString::fromLatin1(atc))
            .Bind(QStringLiteral("category"), QString::fromLatin1(category))
            .Exec();
    }

    int m_patient = 0;
};

TEST_P(VaccinationSignalsTest, CurrentWarningsAndAttentionsOfTheCategoryComeWithTheirAtcAndCancelState)
{
    const FacadeSession anna{kEmbeddedServerName, m_anna, m_norrby};
    test::SaveNewWarning(anna, {.patientId = m_patient, .journalTypeId = m_primary, .text = "Egg", .atcCode = "J07"});
    // A discontinued warning carries a CancelDataRowID, which is what CurrentWarnings filters on,
    // so only "J07" may come back.
    test::SaveDiscontinuedWarning(anna, m_annaUserId,
                                  {.patientId = m_patient, .journalTypeId = m_primary, .text = "Gelatin", .atcCode = "J07BB"});
    // Both signals have the same patient and journal type, so only the category condition can keep
    // J07BC out of the answer for "A".
    AddAttention("J07BD", "A");
    AddAttention("J07BC", "B");

    const FacadeDataSet warnings = FacadeProxy::Call(anna, vacc::GetVaccinationWarnings, m_patient, m_primary);
    EXPECT_EQ(test::ColumnTexts(*warnings, kATCCode), QStringList({"J07"})) << "the discontinued one is left out";
    // The "0" and the empty category are the fixed values of the Warnings handler. In the warning
    // rows themselves CancelDataRowID is null while a warning is current.
    EXPECT_EQ(test::ColumnTexts(*warnings, kCancelDataRowID), QStringList({"0"}));
    EXPECT_EQ(test::ColumnTexts(*warnings, kCategory), QStringList({""}));
    const FacadeDataSet attentions = FacadeProxy::Call(anna, vacc::GetVaccinationAttentions, m_patient, m_primary,
                                                       QStringLiteral("A"));
    EXPECT_EQ(test::ColumnTexts(*attentions, kATCCode), QStringList({"J07BD"}));
    EXPECT_EQ(test::ColumnTexts(*attentions, kCategory), QStringList({"A"}));
}

TEST_P(VaccinationSignalsTest, ABadCategoryAndACasebookTheUnitCannotReadAreRefused)
{
    const FacadeSession anna{kEmbeddedServerName, m_anna};
    const FacadeSession bo{kEmbeddedServerName, m_bo};
    // The two ways to miss the length of one character, too short and too long. Anna may read this
    // casebook, so the rights check passes and the code is the category's own.
    const struct {
        const char* category;
        int code;
    } categories[] = {{"", 620}, {"AB", 620}};
    for (const auto& bad : categories)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                      FacadeProxy::Call(anna, vacc::GetVaccinationAttentions, m_patient, m_primary,
                                        QString::fromLatin1(bad.category));
                  }),
                  bad.code)
            << bad.category;
    // Bo has no read access to primary care. The category "A" in the second call is valid, so 15
    // can only come from the rights check.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(bo, vacc::GetVaccinationWarnings, m_patient, m_primary); }), 15);
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(bo, vacc::GetVaccinationAttentions, m_patient, m_primary, QStringLiteral("A")); }),
              15);
}

TEST_P(VaccinationSignalsTest, TheRegisterIsRefusedOutsideTheSessionsUnit)
{
    const FacadeSession anna{kEmbeddedServerName, m_anna};
    // Shows that the session works while Anna is a member. The same session is refused once her
    // user_units row is gone, so membership is looked up at each call and not remembered from the
    // login.
    EXPECT_NO_THROW(FacadeProxy::Call(anna, vacc::GetVaccineRegister));
    SqlQuery(Db(), QStringLiteral("DELETE FROM user_units WHERE user_id = :user"))
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Exec();
    // Checks that there is a refusal, not which code it has.
    EXPECT_NE(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(anna, vacc::GetVaccineRegister); }), test::kNoFacadeError);
    EXPECT_NE(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(anna, vacc::GetLocationTerms); }), test::kNoFacadeError);
}

INSTANTIATE_TEST_SUITE_P(Backends, VaccinationSignalsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
