/*
 * Runs the picker against demo data on each backend and compares its item texts with a list worked
 * out separately. The picker reads through the document facade, while the expected lines come from
 * the diagnosis facade, so the two paths check each other. The fixture gives the party its frame
 * data, patient and journal type, and installs the source for the length of one test.
 */
#include "ClinicalServer.h"
#include "DataSetField.h"
#include "DiagnoseFacade.h"
#include "FacadePatientDiagnosesSource.h"
#include "FacadeProxy.h"
#include "FakeFrameDataServices.h"
#include "ZVDiagnosPicker.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The first living demo patient's "Primary care" casebook as "anna" at Norrby fills a form for
// it, the diagnoses read through the document facade.
class DiagnosisPickerDemoTest : public test::ClinicalDemoServer {
protected:
    void SetUp() override
    {
        ClinicalDemoServer::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked here before
        // the server's values are used.
        if (IsSkipped())
            return;
        m_frameData.serverName = kEmbeddedServerName;
        m_frameData.unitId = m_unit;
        m_frameData.ticket = m_ticket;
        m_party.SetFrameData(&m_frameData);
        m_party.Patient().SetID(m_patient);
        m_party.SetJournalTypeID(m_primaryCare);
        // The replaced source is remembered so that TearDown can put it back; the installed one is
        // a member and dies with the fixture.
        m_previous = InstallPatientDiagnosesSource(&m_source);
    }
    void TearDown() override
    {
        InstallPatientDiagnosesSource(m_previous);
        ClinicalDemoServer::TearDown();
    }

    // The lines the casebook's current diagnoses give, read through the diagnosis facade:
    // the chronic ones, then the contact ones, each followed by its complements.
    QStringList ExpectedLines()
    {
        using namespace DiagnoseFacade;
        using namespace DiagnoseFacade::Fields;
        auto [rows, complements] = FacadeProxy::Call(Session(), GetPatientDiagnoses, m_party.Patient().ID(),
                                                     m_party.JournalTypeID());
        QStringList lines{QStringLiteral("[Choose from patient´s diagnoses]")};
        // The same rows are walked twice, first keeping the chronic ones and then the others,
        // which gives the picker's group order.
        for (const bool chronic : {true, false}) {
            QStringList group;
            // Newest first; rows with the same date are ordered by the higher DataRowID.
            rows->SetSort(QStringLiteral("DataDate DESC, DataRowID DESC"));
            for (rows->First(); !rows->Eof(); rows->Next()) {
                // Rows of the other group are passed over, and so are rows with a non-zero
                // CancelDataRowID.
                if (rows->FieldByName(kChronicDia).AsBoolean() != chronic || rows->FieldByName(kCancelDataRowID).AsInteger() != 0)
                    continue;
                group << rows->FieldByName(kCode).AsString().trimmed() + QStringLiteral(" - ") +
                             rows->FieldByName(kName).AsString().trimmed();
                const int id = rows->FieldByName(kDataRowId).AsInteger();
                // The complements are rewound for every diagnosis, since the previous search left
                // the cursor at the end.
                for (complements->First(); !complements->Eof(); complements->Next())
                    if (complements->FieldByName(kDataRowId).AsInteger() == id)
                        group << complements->FieldByName(kCode).AsString().trimmed() + QStringLiteral(" - ") +
                                     complements->FieldByName(kName).AsString().trimmed();
            }
            // A group without rows gets no heading, just as in the picker.
            if (!group.isEmpty())
                lines << (chronic ? QStringLiteral("Chronic diagnoses") : QStringLiteral("Contact diagnoses")) << group;
        }
        return lines;
    }

    test::FakeFrameDataServices m_frameData;
    TZVParty m_party;
    FacadePatientDiagnosesSource m_source;
    PatientDiagnosesSource* m_previous = nullptr;
};

TEST_P(DiagnosisPickerDemoTest, ListsTheDemoPatientsCurrentChronicAndContactDiagnoses)
{
    TZVDiagnosPicker picker;
    picker.SetShowCode(true);
    picker.SetParty(&m_party);
    picker.LoadDiagnoses();

    QStringList texts;
    for (int i = 0; i < picker.count(); ++i)
        texts << picker.itemText(i);
    const QStringList expected = ExpectedLines();
    // Both headings must be present, otherwise the comparison below could succeed with a group
    // missing on both sides, or with only the prompt.
    EXPECT_TRUE(expected.contains(QStringLiteral("Chronic diagnoses")));
    EXPECT_TRUE(expected.contains(QStringLiteral("Contact diagnoses")));
    EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, DiagnosisPickerDemoTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
