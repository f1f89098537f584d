/*
 * Seeds a fresh demo database on each backend and checks the warnings both through the facade and
 * directly in the tables. SetUp builds the schema, seeds the users and patients before the
 * warnings, then opens a session and keeps the ids the tests need. One test covers the patients
 * who share the common list and the effect of a second run, the other the two edition patients,
 * whose single warning has to be discontinued.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EditionDemoRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "WarningDemoData.h"
#include "WarningFacade.h"
#include "WarningFacadeOperations.h"
#include "WarningEngines.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace WarningFacade;

// The demo installation as a new user meets it: "anna" at Norrby opens the demo casebooks.
class WarningDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               WarningEngine().TableMigrations() + WarningMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        WarningEngine().Register(dispatcher);
        RegisterWarningFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        // The order matters: AddWarningDemoData writes nothing while the demo casebook is
        // incomplete, so what it looks up has to be seeded first.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddWarningDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
        // Uses the filter and order of the seeding but without its offset, so index 0 is the
        // patient who keeps no warnings and indexes 1 to 3 are those who got them.
        SqlQuery patients(Db(), QStringLiteral("SELECT patient_id FROM patients WHERE deceased = FALSE "
                                               "ORDER BY patient_id LIMIT 4"));
        patients.Exec();
        while (patients.Next())
            m_patients << patients.Value(0).toInt();
    }

    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
    int Count(int patient) { return FacadeProxy::Call(m_session, GetWarningCount, patient, m_primaryCare); }

    FacadeSession m_session;
    int m_primaryCare = 0;
    QList<int> m_patients;
};

TEST_P(WarningDemoDataTest, TheSecondToFourthPatientHaveCurrentAndDiscontinuedWarnings)
{
    ASSERT_EQ(m_patients.size(), 4);
    EXPECT_EQ(Count(m_patients[0]), 0) << "the first casebook opens without the pop-up";
    for (int i = 1; i <= 3; ++i) {
        // The count leaves out the discontinued warning, 3 - 1 = 2, while GetDataRows below still
        // returns all three.
        EXPECT_EQ(Count(m_patients[i]), 2) << i;
        const FacadeDataSet all = FacadeProxy::Call(m_session, kRows.GetDataRows, m_patients[i], m_primaryCare);
        ASSERT_EQ(all->RecordCount(), 3);
        ASSERT_TRUE(all->Locate(Fields::kText, QStringLiteral("Metoprolol: bradycardia")));
        EXPECT_FALSE(all->FieldByName(Fields::kCanceledBy).IsNull());
        // Follows the link both ways: from the warning to its discontinuation by the cancel id,
        // and from there back to the warning's own DataRowID.
        const int cancel = all->FieldByName(Fields::kCancelDataRowID).AsInteger();
        EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT m_warningid FROM warning_discontinuations WHERE data_row_id = :id"))
                      .Bind(QStringLiteral("id"), cancel)
                      .ExecScalar()
                      .toInt(),
                  all->FieldByName(QStringLiteral("DataRowID")).AsInteger());
    }

    // SetUp made the first run, so this call has to stop at the row count.
    AddWarningDemoData(Db());
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM warning_rows")).ExecScalar().toInt(), 11)
        << "a second run adds nothing to the nine at Norrby and one each of the Danish and the Latvian patient";
}

TEST_P(WarningDemoDataTest, TheDanishAndTheLatvianPatientHaveADiscontinuedWarningAndNoPopUp)
{
    const DataRowTable table(WarningEngine().Module());
    // Comparing whole lists also proves that the edition patient has one warning and no more.
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Fields::kATCCode), QStringList{"C07AB02"});
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kText),
              QStringList{"Ibuprofēns: nātrene un sejas tūska"});
    for (const DemoEdition edition : {DemoEdition::Danish, DemoEdition::Latvian}) {
        const DemoEditionCasebook casebook = FindEditionCasebook(Db(), edition);
        const QStringList discontinuations = test::EditionDemoTexts(Db(), table, edition, Fields::kCancelDataRowID);
        ASSERT_EQ(discontinuations.size(), 1);
        EXPECT_FALSE(discontinuations[0].isEmpty()) << "no current warning, so the casebook opens without the pop-up";
        // The author of the edition's own casebook stands as the one who discontinued, not the
        // user of the session opened in SetUp.
        EXPECT_EQ(test::EditionDemoTexts(Db(), table, edition, Fields::kCanceledBy).value(0),
                  casebook.casebook.userDataId.toString());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, WarningDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
