/*
 * Tests the demo attention signals on a demo installation in an embedded database, on each
 * backend. SetUp runs the demo steps, opens a session for anna at Norrby and collects the patients
 * the signals were written for. The tests then read the signals through the facade and from the
 * tables.
 */
#include "AttentionDemoData.h"
#include "AttentionFacade.h"
#include "AttentionFacadeOperations.h"
#include "AttentionEngines.h"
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

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AttentionFacade;

// The demo installation as a new user meets it: "anna" at Norrby opens the demo casebooks.
class AttentionDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // AttentionMigrations has to follow the data-row heads, since discontinuations are data rows
    // too.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               AttentionEngine().TableMigrations() + AttentionMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        AttentionEngine().Register(dispatcher);
        RegisterAttentionFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        // This comes after the other demo steps because it adds nothing while the demo users and
        // units are missing.
        AddAttentionDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
        // The same condition, order and limit as in AddAttentionDemoData, so these are the
        // patients that got the signals. A change there must be made here too.
        SqlQuery patients(Db(), QStringLiteral("SELECT patient_id FROM patients WHERE deceased = FALSE "
                                               "ORDER BY patient_id LIMIT 3"));
        patients.Exec();
        while (patients.Next())
            m_patients << patients.Value(0).toInt();
    }

    // Looks ids up by name, so the tests don't depend on the numbers the database hands out.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_primaryCare = 0;
    QList<int> m_patients;
};

TEST_P(AttentionDemoDataTest, TheFirstPatientsHaveCurrentSignalsOfSeveralKindsAndADiscontinuedOne)
{
    ASSERT_EQ(m_patients.size(), 3);
    for (int patient : m_patients) {
        // Each patient has four signals, and the count leaves out the discontinued "I", which
        // gives 3. GetDataRows below still returns all four.
        EXPECT_EQ(FacadeProxy::Call(m_session, GetAttentionCount, patient, m_primaryCare), 3) << patient;
        const FacadeDataSet all = FacadeProxy::Call(m_session, kRows.GetDataRows, patient, m_primaryCare);
        QSet<QString> kinds;
        for (all->First(); !all->Eof(); all->Next())
            kinds << all->FieldByName(Fields::kCategory).AsString();
        EXPECT_EQ(kinds, (QSet<QString>{"A", "B", "N", "I"}));
        // Locate also moves the recordset to the "I" row, which the checks after it read.
        ASSERT_TRUE(all->Locate(Fields::kCategory, QStringLiteral("I")));
        EXPECT_FALSE(all->FieldByName(Fields::kCanceledBy).IsNull());
        // Follows the link both ways: the signal's cancel id finds the discontinuation, whose
        // m_attentionid must lead back to the signal's DataRowID.
        EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT m_attentionid FROM attention_discontinuations "
                                                "WHERE data_row_id = :id"))
                      .Bind(QStringLiteral("id"), all->FieldByName(Fields::kCancelDataRowID).AsInteger())
                      .ExecScalar()
                      .toInt(),
                  all->FieldByName(QStringLiteral("DataRowID")).AsInteger());
    }

    // SetUp made the first run, so this one finds signals and returns early. The total is 3 × 4 +
    // 2 = 14 because a discontinued demo signal is also inserted as a single version, with its
    // cancel columns filled from the start.
    AddAttentionDemoData(Db());
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM attention_rows")).ExecScalar().toInt(), 14)
        << "a second run adds nothing to the twelve at Norrby and one each of the Danish and the Latvian patient";
}

TEST_P(AttentionDemoDataTest, TheDanishAndTheLatvianPatientHaveAnAllergyInTheirOwnCasebook)
{
    const DataRowTable table(AttentionEngine().Module());
    // Each edition's casebook gets one signal, so comparing with a list of one also shows that no
    // other signal slipped in.
    for (const DemoEdition edition : {DemoEdition::Danish, DemoEdition::Latvian})
        EXPECT_EQ(test::EditionDemoTexts(Db(), table, edition, Fields::kCategory), QStringList{"A"});
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Fields::kText),
              QStringList{"Overfølsomhed over for penicilliner"});
}

INSTANTIATE_TEST_SUITE_P(Backends, AttentionDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
