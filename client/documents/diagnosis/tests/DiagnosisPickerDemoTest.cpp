/*
 * Checks the diagnosis picker against the demo data, once for each backend. The fixture fills the
 * database, logs Anna in, points a party at a living patient and installs a facade-backed source
 * of diagnoses for the picker to read from. The expected lines are not written down but worked out
 * from a separate call to the diagnosis facade, so the test follows the demo data when that
 * changes. Picker and expectation must then agree line by line, headings and order included.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "DiagnoseDemoData.h"
#include "DiagnoseServer.h"
#include "Dispatcher.h"
#include "DocumentClinicalValues.h"
#include "FacadePatientDiagnosesSource.h"
#include "FacadeProxy.h"
#include "FakeFrameDataServices.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "ZVDiagnosPicker.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The demo installation as a new user meets it: "anna" at Norrby fills a form for the first
// living demo patient of "Primary care", the diagnoses read through the document facade.
class DiagnosisPickerDemoTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() +
               DataRowHeadMigrations() + test::DiagnoseTables();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        test::RegisterDiagnoses(dispatcher);
        RegisterDocumentClinicalFacade(dispatcher);
    }
    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        // The demo data has to be in place before the lookups below, which find unit, user,
        // patient and journal type by their content and not by fixed ids.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddDiagnoseDemoData(Db());
        m_frameData.serverName = kEmbeddedServerName;
        m_frameData.unitId = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        // The unit id set just above is used here, so these two assignments cannot change places.
        m_frameData.ticket = OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), m_frameData.unitId);
        m_party.SetFrameData(&m_frameData);
        // The lowest id among patients not deceased gives the same patient on each run.
        m_party.Patient().SetID(IdOf("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE"));
        m_party.SetJournalTypeID(IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"));
        // The source that was installed before is kept so that TearDown can put it back.
        m_previous = InstallPatientDiagnosesSource(&m_source);
    }
    void TearDown() override
    {
        // The installed source is a member of this fixture; leaving it in place would leave a
        // pointer to a destroyed object for later tests.
        InstallPatientDiagnosesSource(m_previous);
        EmbeddedFacadeTest::TearDown();
    }

    // The query is decoded as UTF-8 because the unit's name contains a letter outside ASCII.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    // The lines the casebook's current diagnoses give, read through the diagnosis facade:
    // the chronic ones, then the contact ones, each followed by its complements.
    QStringList ExpectedLines()
    {
        using namespace DiagnoseFacade;
        using namespace DiagnoseFacade::Fields;
        auto [rows, complements] = FacadeProxy::Call(Session(), GetPatientDiagnoses, m_party.Patient().ID(),
                                                     m_party.JournalTypeID());
        QStringList lines{QStringLiteral("[Choose from patient´s diagnoses]")};
        // The same rows are gone through twice, first for the chronic group and then for the
        // contact group, since the facade returns them together.
        for (const bool chronic : {true, false}) {
            QStringList group;
            // Newest first; of two diagnoses on the same date the one with the higher row id comes
            // first.
            rows->SetSort(QStringLiteral("DataDate DESC, DataRowID DESC"));
            for (rows->First(); !rows->Eof(); rows->Next()) {
                // A row that names a cancelling row is no longer current and is left out of both
                // groups.
                if (rows->FieldByName(kChronicDia).AsBoolean() != chronic || rows->FieldByName(kCancelDataRowID).AsInteger() != 0)
                    continue;
                group << rows->FieldByName(kCode).AsString().trimmed() + QStringLiteral(" - ") +
                             rows->FieldByName(kName).AsString().trimmed();
                // Complements come in a recordset of their own and are matched by the row id of
                // their diagnosis, so that recordset is scanned from the start for each one.
                const int id = rows->FieldByName(kDataRowId).AsInteger();
                for (complements->First(); !complements->Eof(); complements->Next())
                    if (complements->FieldByName(kDataRowId).AsInteger() == id)
                        group << complements->FieldByName(kCode).AsString().trimmed() + QStringLiteral(" - ") +
                                     complements->FieldByName(kName).AsString().trimmed();
            }
            // A group without diagnoses gets no heading either.
            if (!group.isEmpty())
                lines << (chronic ? QStringLiteral("Chronic diagnoses") : QStringLiteral("Contact diagnoses")) << group;
        }
        return lines;
    }

    // Uses the ticket and unit of the party's frame data, so the expected lines are read with the
    // same rights as the picker's.
    FacadeSession Session() const { return {kEmbeddedServerName, m_frameData.ticket, m_frameData.unitId}; }

    test::FakeFrameDataServices m_frameData;
    TZVParty m_party;
    FacadePatientDiagnosesSource m_source;
    PatientDiagnosesSource* m_previous = nullptr;
};

TEST_P(DiagnosisPickerDemoTest, ListsTheDemoPatientsCurrentChronicAndContactDiagnoses)
{
    TZVDiagnosPicker picker;
    // The expected lines have the form "code - name", so the picker must show codes too.
    picker.SetShowCode(true);
    picker.SetParty(&m_party);
    picker.LoadDiagnoses();

    QStringList texts;
    for (int i = 0; i < picker.count(); ++i)
        texts << picker.itemText(i);
    const QStringList expected = ExpectedLines();
    // These two checks make sure the demo patient has both kinds; without them the comparison
    // could pass with a group missing on both sides.
    EXPECT_TRUE(expected.contains(QStringLiteral("Chronic diagnoses")));
    EXPECT_TRUE(expected.contains(QStringLiteral("Contact diagnoses")));
    EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, DiagnosisPickerDemoTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
