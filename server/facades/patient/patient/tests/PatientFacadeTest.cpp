/*
 * Calls GetPatientFacade and EditPatientFacade through FacadeProxy against a few rows the tests
 * insert themselves. The fixture prepares a user who belongs to one of two units, a session in
 * that unit and one patient; each test adds the rows it needs by SQL. The read tests check the
 * names and types of the returned fields as well as values, since callers address fields by name.
 * The photo tests also send changed data sets back and then look in the table itself.
 */
#include "DataSet.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "GetPatientFacade.h"
#include "LookupFacadeTest.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FailureOf;
using test::FieldShape;
using test::ServerCode;
using test::ShapeOf;

// Base for the tests here. Its rows are kept minimal so that expected record counts can be exact.
class PatientFacadeTest : public test::LookupFacadeTest {
protected:
    void SetUp() override
    {
        LookupFacadeTest::SetUp();
        if (IsSkipped())
            return;
        test::CoreRows rows = Rows();
        m_unit = rows.AddUnit("Lægehuset Østerby");
        // The user gets no membership here, which makes this unit the one whose journal types must
        // be refused.
        m_otherUnit = rows.AddUnit("Rīgas prakse");
        const int user = rows.AddUser({"mads", "pw"});
        rows.AddUserData(user, "Mads Kjærgaard");
        rows.AddMembership(user, m_unit);
        // This is the single journal type that JournalTypesOfTheCallersUnitsOnly expects to get
        // back for m_unit.
        rows.SetAccess(m_unit, rows.AddJournalType("Primary care"), 3);
        m_ticket = OpenSession(user, m_unit);
        m_patient = AddPatient("Kjærgaard, Søren", "050372-1961");
    }

    int m_unit = 0, m_otherUnit = 0, m_patient = 0;
    QString m_ticket;
};

TEST_P(PatientFacadeTest, JournalTypesOfTheCallersUnitsOnly)
{
    const auto types = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::GetJournalTypes, m_unit);
    EXPECT_EQ(ShapeOf(*types), (FieldShape{{"JournalTypeID", FieldType::Integer}, {"Name", FieldType::String}}));
    // Reading a field needs a current row, so the count is asserted before the values are looked
    // at.
    ASSERT_EQ(types->RecordCount(), 1);
    EXPECT_EQ(types->FieldByName("Name").AsString(), "Primary care");
    // The call is wrapped in a lambda so that FailureOf can run it and return the error for
    // comparison. A foreign unit must give an error, not an empty list.
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::GetJournalTypes, m_otherUnit);
              }),
              ServerCode(kNotUnitMemberCode));
}

TEST_P(PatientFacadeTest, CodeNumberTypesByName)
{
    // "P" is inserted before "C", so finding "C" in the first row shows that the result is sorted
    // by name and not by insertion.
    Exec("INSERT INTO code_number_types (name, search_only, definition) VALUES ('P', FALSE, '<Definition/>')");
    Exec("INSERT INTO code_number_types (name, search_only, definition) VALUES ('C', TRUE, '')");
    const auto types = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::GetCodeNumberTypes);
    EXPECT_EQ(ShapeOf(*types),
              (FieldShape{{"Name", FieldType::String}, {"SearchOnly", FieldType::Boolean}, {"Definition", FieldType::Memo}}));
    ASSERT_EQ(types->RecordCount(), 2);
    EXPECT_EQ(types->FieldByName("Name").AsString(), "C");
    EXPECT_TRUE(types->FieldByName("SearchOnly").AsBoolean());
    types->Next();
    EXPECT_EQ(types->FieldByName("Definition").AsString(), "<Definition/>");
}

TEST_P(PatientFacadeTest, IdentityCarriesItsFieldsAndIsEmptyForAnUnknownPatient)
{
    // The date is bound as the start of the day and compared below with the same expression, so
    // both sides use the same time of day.
    Exec("UPDATE patients SET code_number_type = 'C', birth_date = :birth, sex = 'M', city = 'Aarhus C', "
         "fd_status = 2 WHERE patient_id = :id",
         {{"birth", QDate(1972, 3, 5).startOfDay()}, {"id", m_patient}});
    const auto identity = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientIdentity, m_patient);
    EXPECT_EQ(ShapeOf(*identity), (FieldShape{{"CodeNumberType", FieldType::String},
                                              {"CodeNumber", FieldType::String},
                                              {"BirthDate", FieldType::DateTime},
                                              {"Name", FieldType::String},
                                              {"Sex", FieldType::String},
                                              {"Address1", FieldType::String},
                                              {"ZipCode", FieldType::String},
                                              {"City", FieldType::String},
                                              {"Country", FieldType::String},
                                              {"HomePhone", FieldType::String},
                                              {"FDUserID", FieldType::Integer},
                                              {"FDUnitID", FieldType::Integer},
                                              {"FDStatus", FieldType::Integer}}));
    ASSERT_EQ(identity->RecordCount(), 1);
    EXPECT_EQ(identity->FieldByName("Name").AsString(), "Kjærgaard, Søren");
    EXPECT_EQ(identity->FieldByName("BirthDate").AsDateTime(), QDate(1972, 3, 5).startOfDay());
    EXPECT_EQ(identity->FieldByName("City").AsString(), "Aarhus C");
    EXPECT_EQ(identity->FieldByName("FDStatus").AsInteger(), 2);
    // The fixture adds only one patient, so the next id is unused. An unknown patient gives an
    // empty data set instead of an error.
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientIdentity, m_patient + 1)->IsEmpty());
}

TEST_P(PatientFacadeTest, ZipCodeGivesItsCity)
{
    Exec("INSERT INTO zip_codes (zip_code, city) VALUES ('8000', 'Aarhus C')");
    // The leading blank is deliberate: " 8000" must still find the row stored as "8000".
    const auto zip = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetZipCode, " 8000");
    EXPECT_EQ(ShapeOf(*zip), (FieldShape{{"City", FieldType::String}}));
    ASSERT_EQ(zip->RecordCount(), 1);
    EXPECT_EQ(zip->FieldByName("City").AsString(), "Aarhus C");
    // No row was inserted for "8001", so the result is empty and the call does not fail.
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetZipCode, "8001")->IsEmpty());
}

TEST_P(PatientFacadeTest, AddressesWithTheDomicileFirst)
{
    Exec("INSERT INTO patient_addresses (patient_id, domiciled, address1, city, care_of) "
         "VALUES (:id, FALSE, 'Sommerhusvej 1', 'Skagen', 'Ib')",
         {{"id", m_patient}});
    // The domicile is inserted second but expected first, so the order has to come from the
    // domiciled flag.
    Exec("INSERT INTO patient_addresses (patient_id, domiciled, address1, city, district_code) "
         "VALUES (:id, TRUE, 'Østergade 7', 'Aarhus C', '751')",
         {{"id", m_patient}});
    const auto addresses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientAddresses, m_patient);
    EXPECT_EQ(ShapeOf(*addresses), (FieldShape{{"domiciled", FieldType::Boolean},
                                               {"Address1", FieldType::String},
                                               {"Address2", FieldType::String},
                                               {"ZipCode", FieldType::String},
                                               {"City", FieldType::String},
                                               {"State", FieldType::String},
                                               {"District", FieldType::String},
                                               {"CityCode", FieldType::String},
                                               {"StateCode", FieldType::String},
                                               {"DistrictCode", FieldType::String},
                                               {"CareOf", FieldType::String}}));
    ASSERT_EQ(addresses->RecordCount(), 2);
    EXPECT_TRUE(addresses->FieldByName("domiciled").AsBoolean());
    EXPECT_EQ(addresses->FieldByName("DistrictCode").AsString(), "751");
    addresses->Next();
    // The care-of name was given only to the address that is not the domicile, so it identifies
    // the second row.
    EXPECT_EQ(addresses->FieldByName("CareOf").AsString(), "Ib");
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientAddresses, m_patient + 1)->IsEmpty());
}

// Adds direct access to the stored picture and two sample pictures to the patient fixture.
class PatientPhotoTest : public PatientFacadeTest {
protected:
    QByteArray StoredPhoto()
    {
        // Reads the table without the facade, so a fault shared by the facade's reading and saving
        // can't hide itself.
        return Exec("SELECT Photo FROM patient_photos WHERE PatientID = :id", {{"id", m_patient}}).toByteArray();
    }

    static void SetPhoto(DataSet& photo, const QByteArray& jpeg)
    {
        // A field is changed between Edit and Post. This alters only the data set in memory; the
        // database follows when the set is passed to SavePatientPhoto.
        photo.Edit();
        photo.FieldByName("Photo").SetAsBytes(jpeg);
        photo.Post();
    }

    // The literal is split because a hex escape takes in all hex digits that follow, and the "f"
    // of "first" is one. The length is 4 marker bytes plus 5 letters, 9 in all; the second picture
    // has 4 plus 6, which makes 10.
    const QByteArray m_first = QByteArray("\xFF\xD8\xFF\xE0"
                                          "first",
                                          9);
    const QByteArray m_second = QByteArray("\xFF\xD8\xFF\xE0"
                                           "second",
                                           10);
};

TEST_P(PatientPhotoTest, AddedChangedAndRemovedThroughTheEditableRow)
{
    const auto none = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, m_patient);
    // Even without a row the set has its fields, which is what allows a new row to be appended to
    // it below.
    EXPECT_EQ(ShapeOf(*none), (FieldShape{{"PatientID", FieldType::Integer}, {"Photo", FieldType::Blob}}));
    ASSERT_TRUE(none->IsEmpty());
    none->Append();
    // The new row starts without a patient, so the caller has to fill in the id along with the
    // picture.
    none->FieldByName("PatientID").SetAsInteger(m_patient);
    none->FieldByName("Photo").SetAsBytes(m_first);
    none->Post();
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientPhoto, *none);
    EXPECT_EQ(StoredPhoto(), m_first);

    // The picture is fetched anew, so the change starts from a row that came from the database and
    // not from the one appended above.
    const auto stored = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, m_patient);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName("Photo").AsBytes(), m_first);
    SetPhoto(*stored, m_second);
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientPhoto, *stored);
    EXPECT_EQ(StoredPhoto(), m_second);

    // Read once more after the save, so that the deletion is based on the second picture, the one
    // now stored.
    const auto toRemove = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, m_patient);
    toRemove->Delete();
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientPhoto, *toRemove);
    // Counts the whole table: the row itself must be gone, not just its picture emptied.
    EXPECT_EQ(Rows().Count("patient_photos"), 0);
}

TEST_P(PatientPhotoTest, APhotoChangedSinceItWasReadIsNotOverwritten)
{
    Exec("INSERT INTO patient_photos (PatientID, Photo) VALUES (:id, :photo)", {{"id", m_patient}, {"photo", m_first}});
    // Both copies are read before either is saved, so each of them starts from m_first. Reading
    // one after the other's save would leave no conflict to test.
    const auto mine = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, m_patient);
    const auto theirs = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, m_patient);
    SetPhoto(*theirs, m_second);
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientPhoto, *theirs);

    // A third picture, different from both others, so that the final check can tell whose save
    // took effect. No split is needed here, as "m" is not a hex digit; the length is 2 bytes plus
    // 4 letters.
    SetPhoto(*mine, QByteArray("\xFF\xD8mine", 6));
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientPhoto, *mine);
              }),
              kConcurrencyViolation);
    // Deleting from the same outdated copy must be refused too, so the rejected save has not
    // brought it up to date.
    mine->Delete();
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientPhoto, *mine);
              }),
              kConcurrencyViolation);
    // After both refusals the table still holds what the other copy saved.
    EXPECT_EQ(StoredPhoto(), m_second);
}

INSTANTIATE_TEST_SUITE_P(Backends, PatientFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
// Deriving from PatientFacadeTest does not carry over its instantiation: the photo suite needs its
// own to run on the backends. The tests of the base suite are not repeated by it.
INSTANTIATE_TEST_SUITE_P(Backends, PatientPhotoTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
