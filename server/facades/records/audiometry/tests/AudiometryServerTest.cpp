/*
 * Checks the audiometry rows through the facade and the demo data in the database, once per
 * backend. The first fixture saves an examination and reads it back field by field. The second
 * builds a demo database in SetUp, opens a session for anna at Norrby, and then looks at the
 * seeded rows both through the facade and by direct queries.
 */
#include "Audiometries.h"
#include "AudiometryFacade.h"
#include "AudiometryServer.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EditionDemoRows.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AudiometryFacade;
using namespace AudiometryFacade::Fields;

using AudiometryRowsTest = test::AudiometryWorld;

TEST_P(AudiometryRowsTest, AllThirteenThresholdsOfBothEarsAreKeptAndUnmeasuredOnesStayNull)
{
    QMap<int, int> right;
    // The value follows from the frequency, 750 giving 6 and 16000 giving 128, so a threshold
    // stored under another frequency shows up.
    for (int frequency : kFrequencies)
        right.insert(frequency, frequency / 125);
    const int id = AddAudiogram(
        {.right = right, .left = {{750, 35}, {16000, 90}}, .noRemarkLeft = true, .comment = QStringLiteral("Both ears")});
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    ASSERT_EQ(row->RecordCount(), 1);
    row->First();
    for (int frequency : kFrequencies) {
        EXPECT_EQ(row->FieldByName(Right(frequency)).AsInteger(), frequency / 125) << frequency;
        // Only these two frequencies were given for the left ear; the others must come back null,
        // not 0.
        const bool measured = frequency == 750 || frequency == 16000;
        EXPECT_EQ(row->FieldByName(Left(frequency)).IsNull(), !measured) << frequency;
    }
    // The right ear holds 128 at this frequency, so 90 also shows that the ears are not mixed up.
    EXPECT_EQ(row->FieldByName(Left(16000)).AsInteger(), 90);
    EXPECT_FALSE(row->FieldByName(kNoRemarkRight).AsBoolean());
    EXPECT_TRUE(row->FieldByName(kNoRemarkLeft).AsBoolean());
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("Both ears"));
}

INSTANTIATE_TEST_SUITE_P(Backends, AudiometryRowsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

class AudiometryDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The demo data needs more tables than the audiometry rows do, among them those for terms
        // and patients.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               AudiometryEngine().TableMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { AudiometryEngine().Register(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself
        // before it uses the database.
        if (IsSkipped())
            return;
        // The order matters: the audiometry data looks up its patient and casebook, and without
        // them it adds nothing and reports nothing.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddAudiometryDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
    }

    // A null result becomes 0. The text is read as UTF-8 because unit names hold letters such as
    // å.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
    // Counts the rows of all patients together, unlike the facade call, which takes one patient
    // and journal type.
    int RowCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM audiometry_rows")).ExecScalar().toInt(); }

    FacadeSession m_session;
};

TEST_P(AudiometryDemoDataTest, MartaHasExaminationsWithThresholdsAtEveryFrequencyOfBothEars)
{
    const int marta = IdOf("SELECT patient_id FROM patients WHERE code_number = '194803122383'");
    const int primary = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, marta, primary);
    ASSERT_EQ(rows->RecordCount(), 2);
    for (rows->First(); !rows->Eof(); rows->Next())
        for (int frequency : kFrequencies) {
            EXPECT_GT(rows->FieldByName(Right(frequency)).AsInteger(), 0) << frequency;
            EXPECT_GT(rows->FieldByName(Left(frequency)).AsInteger(), 0) << frequency;
        }
    // The table is no longer empty, so this run returns before writing: 2 + 1 + 1 stays 4.
    AddAudiometryDemoData(Db());
    EXPECT_EQ(RowCount(), 4) << "a second run adds nothing to Märta's two and one each of the Danish and the Latvian patient";
}

TEST_P(AudiometryDemoDataTest, TheDanishPatientsNoiseNotchAndTheLatvianPatientsNormalHearing)
{
    const DataRowTable table(AudiometryEngine().Module());
    // The ninth and seventh entries of the Danish right-ear list, 50 and 20, must come out at 4000
    // and 2000 Hz, which ties the positions in the demo table to kFrequencies.
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Right(4000)), QStringList{"50"});
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Right(2000)), QStringList{"20"});
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kComment),
              QStringList{"Dzirde abās ausīs normas robežās."});
}

INSTANTIATE_TEST_SUITE_P(Backends, AudiometryDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
