/*
 * Tests double registration through the client proxy: linking a child record to its master, the
 * refusals that keep links one level deep, the refusal message and the removal of a link. SetUp
 * stores four patients and links one pair before each test, so every test starts from the same
 * state. The tests read results back through the facade, by way of MasterOf and
 * IsDoubleRegistered, instead of looking into the tables.
 */
#include "DataSet.h"
#include "EditPatientFacadeOperations.h"
#include "EditPatientFixture.h"
#include "FacadeErrors.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FailureOf;
using test::FieldShape;
using test::ServerCode;
using test::ShapeOf;
using test::TextsOf;

// Søren's record "Kjaergaard, Soren" is a double registration of his record "Kjærgaard,
// Søren"; Līga and Märta are registered once.
class DoubleRegistrationTest : public test::EditPatientTest {
protected:
    void SetUp() override
    {
        EditPatientTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before the server is called.
        if (IsSkipped())
            return;
        m_master = SavedPatient("Kjærgaard, Søren", "050372-1961", "C");
        m_child = SavedPatient("Kjaergaard, Soren", "xxxxxxxxxxxxxxxx", "B");
        m_liga = SavedPatient("Bērziņa, Līga", "110890-12757", "C");
        m_marta = SavedPatient("Öberg, Märta", "xxxxxxxxxxxxxxxx", "B");
        // The master comes first and the record that gets marked second; swapping them would
        // reverse the link.
        FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SetDoubleReg, m_master, m_child);
    }

    // Returns 0 for a patient without a master, which lets the tests compare ids without handling
    // an empty dataset.
    int MasterOf(int patientId)
    {
        const auto master = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetDoubleRegMaster, patientId);
        return master->IsEmpty() ? 0 : master->FieldByName("PatientID").AsInteger();
    }
    bool IsDoubleRegistered(int patientId) { return PatientRow(patientId)->FieldByName("DoubleReg").AsBoolean(); }

    int m_master = 0, m_child = 0, m_liga = 0, m_marta = 0;
};

// Reads the link from both ends: the child's master, and the master's children.
TEST_P(DoubleRegistrationTest, TheChildPointsAtItsMaster)
{
    const auto master = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetDoubleRegMaster, m_child);
    EXPECT_EQ(ShapeOf(*master), (FieldShape{{"PatientID", FieldType::Integer},
                                            {"Name", FieldType::String},
                                            {"CodeNumberType", FieldType::String},
                                            {"CodeNumber", FieldType::String},
                                            {"BirthDate", FieldType::DateTime},
                                            {"DoubleReg", FieldType::Boolean}}));
    ASSERT_EQ(master->RecordCount(), 1);
    EXPECT_EQ(master->FieldByName("PatientID").AsInteger(), m_master);
    EXPECT_EQ(master->FieldByName("CodeNumber").AsString(), "050372-1961");
    // The row returned is the master's own, so its mark is off while the child's is on.
    EXPECT_FALSE(master->FieldByName("DoubleReg").AsBoolean());
    EXPECT_TRUE(IsDoubleRegistered(m_child));
    // The lookups are one-way: a master has no master, and a child has no children.
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetDoubleRegMaster, m_master)->IsEmpty());

    const auto children = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetDoubleRegChildren, m_master);
    EXPECT_EQ(ShapeOf(*children), (FieldShape{{"PatientID", FieldType::Integer},
                                              {"Name", FieldType::String},
                                              {"CodeNumber", FieldType::String},
                                              {"CodeNumberType", FieldType::String}}));
    EXPECT_EQ(TextsOf(*children, "Name"), QStringList{"Kjaergaard, Soren"});
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetDoubleRegChildren, m_child)->IsEmpty());
}

// A link is refused when it would make a chain, that is, when the chosen master is itself a child
// or the patient already has children.
TEST_P(DoubleRegistrationTest, RegistrationsThatWouldNotStayOneLevelAreRefused)
{
    // The cases run in this order on the same data. The refusals come first because they need the
    // starting links; the last two succeed and change them. Märta is saved last, so m_marta + 1 is
    // an id that no patient has. A failure of 0 stands for a call that succeeds.
    const struct {
        const char* what;
        int master;
        int patient;
        quint32 failure;
    } cases[] = {
        {"a patient with itself", m_liga, m_liga, ServerCode(kDoubleRegistrationRefusedCode)},
        {"with a master that is double registered", m_child, m_liga, ServerCode(kDoubleRegistrationRefusedCode)},
        {"a patient that is a master", m_liga, m_master, ServerCode(kDoubleRegistrationRefusedCode)},
        {"with a patient that does not exist", m_marta + 1, m_liga, ServerCode(kPatientNotFoundCode)},
        {"a patient that does not exist", m_liga, m_marta + 1, ServerCode(kPatientNotFoundCode)},
        {"another double registration of the master", m_master, m_liga, 0},
        {"a child moving to another master", m_marta, m_child, 0},
    };
    for (const auto& c : cases) {
        // Read before the call, so that a refusal can be shown to leave the link as it was.
        const int masterBefore = MasterOf(c.patient);
        EXPECT_EQ(FailureOf([&] {
                      FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SetDoubleReg, c.master, c.patient);
                  }),
                  c.failure)
            << c.what;
        // After a refusal the old master must remain: Līga still has 0 after the second case.
        // After a success it is the new one: in the last case the child goes from m_master to
        // m_marta.
        EXPECT_EQ(MasterOf(c.patient), c.failure ? masterBefore : c.master) << c.what;
    }
    // The child has moved to Märta, so only Līga, added in the case before, is left under the
    // first master. A move therefore replaces the old link and doesn't add a second.
    EXPECT_EQ(TextsOf(*FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetDoubleRegChildren, m_master), "Name"),
              QStringList{"Bērziņa, Līga"});
}

// Līga is to be linked to a record that is already a child. The message has to name that record's
// master, Søren's main record, and not the record chosen.
TEST_P(DoubleRegistrationTest, ARefusedMasterIsNamedByItsOwnMaster)
{
    try {
        FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SetDoubleReg, m_child, m_liga);
        // Reached only when the call doesn't throw; without it an accepted link would pass the
        // test.
        FAIL() << "registered";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.Message(), "Selected patient already dublegegisterd with Kjærgaard, Søren");
    }
}

// Removal takes the child's id alone. The link, the mark and the master's list of children must
// all be gone afterwards.
TEST_P(DoubleRegistrationTest, RemovingTheMasterClearsTheMark)
{
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::RemoveDoubleReg, m_child);
    EXPECT_EQ(MasterOf(m_child), 0);
    EXPECT_FALSE(IsDoubleRegistered(m_child));
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetDoubleRegChildren, m_master)->IsEmpty());
    // Removing from a patient that doesn't exist is an error, not a silent success.
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::RemoveDoubleReg, m_marta + 1);
              }),
              ServerCode(kPatientNotFoundCode));
}

// Runs each test above once for every backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, DoubleRegistrationTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
