/*
 * Tests that the demo installation gives a new user working prescriptions, a drug register, common
 * templates and a pharmacy, and that adding it twice changes nothing. SetUp lays the foundation
 * demo, adds the prescription demo and then the diagnosis demo, and opens a session for a demo
 * user. The tests read through the facade, so they also show that this user has the rights to see
 * the data.
 */
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSetRecord.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "PrescriptionTestSupport.h"
#include "PrescFacade.h"
#include "PrescIntDemoData.h"
#include "PrescIntFacadeOperations.h"
#include "PrescIntSchema.h"
#include "PrescriptionSchema.h"
#include "ReportSchema.h"
#include "DiagnoseDemoData.h"
#include "DiagnoseServer.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace presc = PrescFacade;
using namespace PrescFacade::Fields;

// The demo installation as a new user meets it: "anna" at Norrby opens the first demo patient.
class PrescIntDemoDataTest : public test::PrescriptionDemoTest {
protected:
    // The prescription module's own migrations stand after the core, patient and prescription
    // areas they build on; the diagnosis tables are added for the diagnosis demo rows.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + ReportMigrations() + AddressMigrations() + PrescriptionMigrations() + PrescIntMigrations() +
               test::DiagnoseTables();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterPrescIntFacade(dispatcher);
        test::RegisterDiagnoses(dispatcher);
    }

    void SetUp() override
    {
        // When the foundation demo was not set up there are no users, units or patients to look
        // up, so the rest is left out.
        if (!SetUpFoundationDemo())
            return;
        // The count of this first run is kept for the test of the second run.
        m_added = AddPrescIntDemoData(Db());
        AddDiagnoseDemoData(Db());
        const int anna = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
        m_session = {kEmbeddedServerName,
                     OpenSession(anna, IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"))};
        // The demo rows belong to the first demo patient, which is the one with the lowest id.
        m_patient = IdOf("SELECT MIN(patient_id) FROM patients");
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    }

    int m_added = 0;
    int m_patient = 0;
    int m_primaryCare = 0;
    FacadeSession m_session;
};

TEST_P(PrescIntDemoDataTest, ThePatientHasPrescriptionsFromTheRegisterAndDiagnoses)
{
    FacadeDataSet rows = FacadeProxy::Call(m_session, presc::GetPrescriptions, m_patient, m_primaryCare);
    // Sorting by name makes the expected lists independent of the order in which rows were stored;
    // the forms below follow the same order, so Amoxal is the capsule.
    rows->SetSort(kName);
    EXPECT_EQ(Column(*rows, kName), (QStringList{"Amoxal", "Glucomet", "Paramol"}));
    EXPECT_EQ(Column(*rows, kForm), (QStringList{"Capsule", "Tablet", "Tablet"}));
    // A null date reads as empty text: of the three rows two have none, which leaves one
    // discontinued.
    EXPECT_EQ(Column(*rows, kCanceledDate).count(QString()), 2) << "only the amoxal was discontinued";
    // The answer is a pair of datasets, the diagnoses and their complement codes. The limit of 100
    // is far above the two rows expected.
    auto [chronic, codes] = FacadeProxy::Call(m_session, presc::GetPatientDiagnoses, m_patient, m_primaryCare,
                                              presc::kChronicDiagnoses, 100);
    EXPECT_EQ(Column(*chronic, kCode), (QStringList{"E11", "I10"})) << "the diagnosis module's demo rows";
    EXPECT_EQ(Column(*codes, kCode), QStringList{"E11.3"});
    FacadeDataSet receivers = FacadeProxy::Call(m_session, presc::GetReceivers, QString(presc::kPrescriptionMessageType));
    EXPECT_EQ(Column(*receivers, kName), QStringList{"Harbour Pharmacy"});
}

TEST_P(PrescIntDemoDataTest, TheRegisterAndTheCommonTemplatesAreThere)
{
    FacadeDataSet registers = FacadeProxy::Call(m_session, presc::GetRegisters);
    ASSERT_EQ(registers->RecordCount(), 1);
    const int registerId = registers->FieldByName(kRegisterID).AsInteger();
    EXPECT_EQ(FacadeProxy::Call(m_session, presc::FindRegisterItems, QStringLiteral("par"), registerId, presc::kNameBeginsWith)
                  ->RecordCount(),
              2);
    FacadeDataSet lists = FacadeProxy::Call(m_session, presc::GetTemplateLists, 0);
    ASSERT_EQ(lists->RecordCount(), 1);
    // The list ids travel as text with a comma on both sides, so a list with id 7 is asked for as
    // ",7,".
    FacadeDataSet items = FacadeProxy::Call(m_session, presc::GetTemplateItems,
                                            QStringLiteral(",%1,").arg(lists->FieldByName(kListID).AsInteger()));
    // Folders are the groups themselves and are filtered out; the filter takes effect once
    // SetFiltered is called, and the count and the loop below then see the three templates alone.
    items->SetFilter([](const Record& row) { return !row[kFolder].AsBoolean(); });
    items->SetFiltered(true);
    EXPECT_EQ(items->RecordCount(), 3);
    for (items->First(); !items->Eof(); items->Next())
        EXPECT_FALSE(items->FieldByName(kParentItemID).IsNull()) << "every demo template lies in a group";
}

TEST_P(PrescIntDemoDataTest, ASecondRunAddsNothing)
{
    // Without this check a demo that never added anything would pass the next line as well.
    EXPECT_GT(m_added, 0);
    EXPECT_EQ(AddPrescIntDemoData(Db()), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescIntDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
