/*
 * Saves what hangs on a patient, namely addresses, relatives, employers, the photo and codes, and
 * reads it back through the facade. For each kind a set is read, edited with AppendRow, Change or
 * Delete and sent to its Save operation, and a new read shows what was stored. The tests hold
 * these saves to common rules: the patient must exist, the key and the patient of a stored row
 * stay, a row changed by someone else is refused, and a refused save stores nothing. Codes differ,
 * because the patient is named beside the rows and the rows given replace the codes there were.
 * SetUp stores the patient the tests start from.
 */
#include "DataSet.h"
#include "EditPatientFacadeOperations.h"
#include "EditPatientFixture.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "QtPrinters.h"
#include "ServerEndpoint.h"
#include "ServerTestData.h"

#include <gtest/gtest.h>
#include <functional>

namespace qor {
namespace {

using test::AppendRow;
using test::Change;
using test::FailureOf;
using test::FieldShape;
using test::ServerCode;
using test::ShapeOf;
using test::TextsOf;

// Gives each test one stored patient of type C, saved through the facade. Her or his code number
// is taken from then on, so a test that needs a second patient has to use another.
class PatientRelationsTest : public test::EditPatientTest {
protected:
    void SetUp() override
    {
        EditPatientTest::SetUp();
        // A skip in the base SetUp only ends that function, so it has to be asked for here.
        // Without the return the save below would run in a test that has been skipped.
        if (IsSkipped())
            return;
        m_patient = SavedPatient("Kjærgaard, Søren", "050372-1961", "C");
    }

    // Set anew for each test. It is also the last patient saved unless a test adds one, which is
    // why m_patient + 1 serves as the id of nobody.
    int m_patient = 0;
};

// Follows the addresses through adding, changing and deleting, and looks each time at what
// GetPatientIdentity shows. That address is not saved with the patient's record; it follows the
// row marked Domiciled.
TEST_P(PatientRelationsTest, AddressesAreSavedByDeltaAndTheDomicileShowsWithThePatient)
{
    auto addresses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
    EXPECT_EQ(ShapeOf(*addresses), (FieldShape{{"AddressID", FieldType::Integer},
                                               {"PatientID", FieldType::Integer},
                                               {"AddressType", FieldType::Integer},
                                               {"Active", FieldType::Boolean},
                                               {"Domiciled", FieldType::Boolean},
                                               {"CareOf", FieldType::String},
                                               {"Address1", FieldType::String},
                                               {"Address2", FieldType::String},
                                               {"ZipCode", FieldType::String},
                                               {"City", FieldType::String},
                                               {"District", FieldType::String},
                                               {"State", FieldType::String},
                                               {"Country", FieldType::String},
                                               {"CityCode", FieldType::String},
                                               {"DistrictCode", FieldType::String},
                                               {"StateCode", FieldType::String},
                                               {"PhoneNumber", FieldType::String}}));
    // Fields that are left out need no value. This row is neither active nor the domicile and goes
    // in first, so the order checked below comes from the mark and not from the insertion.
    AppendRow(*addresses, {{"PatientID", m_patient}, {"AddressType", 2}, {"Address1", "Sommerhusvej 1"}, {"City", "Skagen"}});
    // The type is given as the text "0" for an Integer field, and CareOf as an explicit null; both
    // are accepted.
    AppendRow(*addresses, {{"PatientID", m_patient},
                           {"AddressType", "0"},
                           {"Active", true},
                           {"Domiciled", true},
                           {"Address1", "Østergade 7"},
                           {"ZipCode", "8000"},
                           {"City", "Aarhus C"},
                           {"CareOf", QVariant()}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *addresses);

    addresses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
    EXPECT_EQ(TextsOf(*addresses, "Address1"), (QStringList{"Østergade 7", "Sommerhusvej 1"})) << "the domicile first";
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientIdentity, m_patient)
                  ->FieldByName("City")
                  .AsString(),
              "Aarhus C");

    // One delta holds a change and a delete. The order shown above puts the domicile first, so the
    // change goes to Østergade and the delete to Sommerhusvej.
    addresses->First();
    Change(*addresses, {{"City", "Aarhus N"}, {"ZipCode", "8200"}});
    addresses->Next();
    addresses->Delete();
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *addresses);
    addresses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
    EXPECT_EQ(TextsOf(*addresses, "City"), QStringList{"Aarhus N"});
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientIdentity, m_patient)
                  ->FieldByName("ZipCode")
                  .AsString(),
              "8200");

    addresses->Delete();
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *addresses);
    // With the last address gone the identity still has its row, and its address fields read as
    // empty text.
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientIdentity, m_patient)
                  ->FieldByName("City")
                  .AsString(),
              "")
        << "without a domicile the patient shows no address";
}

// A Modified row that changes nothing is checked against the stored row as a changed one is.
TEST_P(PatientRelationsTest, AnAddressSentUnchangedIsCheckedAsAChangedOneIs)
{
    auto addresses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
    AppendRow(*addresses, {{"PatientID", m_patient}, {"AddressType", 1}, {"City", "Aarhus C"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *addresses);
    // Each call gives a new set with the values stored at that moment, so where it stands among
    // the saves decides whether a set is stale.
    const auto read = [this] { return FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient); };
    const auto stale = read();
    const auto theirs = read();
    Change(*theirs, {{"City", "Risskov"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *theirs);
    // A set whose key matches no stored row. AcceptChanges makes 99999 the value that was read;
    // without it the server would see a changed key, which is refused with another code.
    const auto unknown = read();
    Change(*unknown, {{"AddressID", 99999}});
    unknown->AcceptChanges();
    // Read after the other user's save and left alone, so it is the one set that agrees with the
    // database.
    const auto current = read();

    struct Case {
        const char* what;
        DataSet* rows;
        quint32 failure;
    };
    const Case cases[] = {
        {"a row read before another user's change", stale.get(), kConcurrencyViolation},
        {"a key no row has", unknown.get(), kConcurrencyViolation},
        {"the row as stored", current.get(), 0},
    };
    // First puts the set on its row before the mark is set. The cases may share one stored address
    // because none of them carries a new value.
    for (const Case& c : cases) {
        c.rows->First();
        c.rows->MarkModified();
        EXPECT_EQ(FailureOf([&] {
                      FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *c.rows);
                  }),
                  c.failure)
            << c.what;
    }
    // The value of the other user is still there after the two refusals and the one accepted save.
    EXPECT_EQ(TextsOf(*read(), "City"), QStringList{"Risskov"});
}

// The two users touch different fields, Active and City, and the later save is refused
// nevertheless: the row is compared as a whole and not only in the fields that change.
TEST_P(PatientRelationsTest, AnAddressChangedSinceItWasReadIsRefused)
{
    auto addresses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
    AppendRow(*addresses, {{"PatientID", m_patient}, {"AddressType", 1}, {"City", "Aarhus C"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *addresses);
    const auto mine = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
    const auto theirs = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
    Change(*theirs, {{"City", "Risskov"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *theirs);

    Change(*mine, {{"Active", true}});
    // A new row that would be fine by itself. It travels in the same delta as the stale one and
    // must not be stored either.
    AppendRow(*mine, {{"PatientID", m_patient}, {"AddressType", 3}, {"City", "Odense"}});
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *mine);
              }),
              kConcurrencyViolation);
    // Odense is missing, so the delta is taken as a whole or not at all.
    EXPECT_EQ(TextsOf(*FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient), "City"),
              QStringList{"Risskov"});
}

// Rows of a patient that does not exist, for instance of a new patient the card did not store.
TEST_P(PatientRelationsTest, RowsOfAnUnknownPatientAreRefused)
{
    // Each entry builds its own row for the patient id it is given, so the loop can try several
    // ids with every kind of row.
    const struct {
        const char* rows;
        std::function<void(int)> save;
    } saves[] = {
        {"addresses",
         [&](int patientId) {
             // Read for id 0 only to get the fields; the answer has no rows, and AppendRow adds
             // the one to be sent. The other entries do the same.
             auto rows = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, 0);
             AppendRow(*rows, {{"PatientID", patientId}, {"AddressType", 1}});
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *rows);
         }},
        {"relatives",
         [&](int patientId) {
             auto rows = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, 0);
             AppendRow(*rows, {{"PatientID", patientId}, {"Name", "Kjærgaard, Mette"}});
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveRelatives, *rows);
         }},
        {"employers",
         [&](int patientId) {
             auto rows = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetEmployers, 0);
             AppendRow(*rows, {{"PatientID", patientId}, {"EmployerID", 4}});
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveEmployers, *rows);
         }},
        {"photo",
         [&](int patientId) {
             auto rows = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, 0);
             AppendRow(*rows, {{"PatientID", patientId}, {"Photo", QByteArray("\xff\xd8")}});
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientPhoto, *rows);
         }},
        {"codes",
         [&](int patientId) {
             auto rows = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientCodes, 0);
             AppendRow(*rows, {{"PatientID", patientId}, {"TermID", 1}, {"Code", "x"}});
             // The only save that takes the patient twice, in the row and as an argument. Both
             // name the same unknown patient here.
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientCodes, *rows, patientId);
         }},
    };
    for (const auto& save : saves) {
        // Zero is what a card holds for a patient not yet stored, and m_patient + 1 is an id not
        // yet given. Both get the same answer.
        EXPECT_EQ(FailureOf([&] { save.save(0); }), ServerCode(kPatientNotFoundCode)) << save.rows;
        EXPECT_EQ(FailureOf([&] { save.save(m_patient + 1); }), ServerCode(kPatientNotFoundCode)) << save.rows;
    }
}

// Rows that lack the field of their patient, or an empty delta without fields, are bad input.
TEST_P(PatientRelationsTest, RowsWithoutTheirPatientAreBadInput)
{
    // A set with a row but no PatientID field, so the server cannot tell whose row it is.
    DataSet named;
    named.AddFieldDef({"Name", FieldType::String, 200});
    AppendRow(named, {{"Name", "Kjærgaard, Mette"}});
    // This set has no fields at all. That is not the same as a set with fields and no rows, which
    // the save of codes accepts as "no codes".
    DataSet empty;
    const FacadeSession session{ServerName(), m_ticket};
    const struct {
        const char* rows;
        std::function<void(DataSet&)> save;
    } saves[] = {
        {"addresses", [&](DataSet& rows) { FacadeProxy::Call(session, EditPatientFacade::SaveAddresses, rows); }},
        {"relatives", [&](DataSet& rows) { FacadeProxy::Call(session, EditPatientFacade::SaveRelatives, rows); }},
        {"employers", [&](DataSet& rows) { FacadeProxy::Call(session, EditPatientFacade::SaveEmployers, rows); }},
        {"photo", [&](DataSet& rows) { FacadeProxy::Call(session, EditPatientFacade::SavePatientPhoto, rows); }},
        {"codes", [&](DataSet& rows) { FacadeProxy::Call(session, EditPatientFacade::SavePatientCodes, rows, m_patient); }},
    };
    for (const auto& save : saves) {
        EXPECT_EQ(FailureOf([&] { save.save(named); }), kFacadeProtocolViolation) << save.rows;
        EXPECT_EQ(FailureOf([&] { save.save(empty); }), kFacadeProtocolViolation) << save.rows;
    }
}

// The limit is inclusive: a photo of exactly kMaxPatientPhotoBytes is stored, one byte more is
// refused.
TEST_P(PatientRelationsTest, APhotoLargerThanTheServerStoresIsRefused)
{
    // The photo that is too large comes first. It leaves nothing behind, so the second round again
    // finds an empty set and adds the patient's first photo.
    const struct {
        const char* what;
        qsizetype bytes;
        quint32 failure;
    } photos[] = {
        {"one byte too many", kMaxPatientPhotoBytes + 1, ServerCode(kPhotoTooLargeCode)},
        {"at the limit", kMaxPatientPhotoBytes, 0},
    };
    for (const auto& photo : photos) {
        auto rows = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, m_patient);
        AppendRow(*rows, {{"PatientID", m_patient}, {"Photo", QByteArray(photo.bytes, 'x')}});
        EXPECT_EQ(FailureOf([&] {
                      FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientPhoto, *rows);
                  }),
                  photo.failure)
            << photo.what;
    }
    const auto stored = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, m_patient);
    ASSERT_EQ(stored->RecordCount(), 1);
    // The size is compared after reading back, which shows that the photo was neither cut nor
    // refused without notice.
    EXPECT_EQ(stored->FieldByName("Photo").AsBytes().size(), kMaxPatientPhotoBytes);
}

// The key of a stored row never changes, nor the patient it belongs to.
TEST_P(PatientRelationsTest, AStoredRowKeepsItsKeyAndItsPatient)
{
    // A second stored patient to move the rows to. With an unknown id the refusal might come from
    // the missing patient and prove nothing about the rule.
    const int other = SavedPatient("Bērziņa, Līga", "110890-12757", "C");
    // From here one row of each kind is stored, as the loop below expects exactly one row from
    // every read.
    auto photo = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, m_patient);
    AppendRow(*photo, {{"PatientID", m_patient}, {"Photo", QByteArray("\xff\xd8")}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientPhoto, *photo);
    auto addresses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
    // Marked as the domicile so that the last check can see whether it has become the other
    // patient's address.
    AppendRow(*addresses, {{"PatientID", m_patient}, {"AddressType", 0}, {"Domiciled", true}, {"City", "Skagen"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, *addresses);
    auto relatives = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, m_patient);
    AppendRow(*relatives, {{"PatientID", m_patient}, {"Name", "Kjærgaard, Mette"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveRelatives, *relatives);
    auto employers = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetEmployers, m_patient);
    AppendRow(*employers, {{"PatientID", m_patient}, {"EmployerID", 4}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveEmployers, *employers);

    // Each case names the field to change and how to read and save its rows. Addresses appear
    // twice, once for the patient they belong to and once for their own key.
    const struct {
        const char* rows;
        const char* field;
        std::function<std::unique_ptr<DataSet>()> read;
        std::function<void(DataSet&)> save;
    } saves[] = {
        {"photo", "PatientID",
         [&] {
             return FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, m_patient);
         },
         [&](DataSet& rows) {
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientPhoto, rows);
         }},
        {"address", "PatientID",
         [&] {
             return FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
         },
         [&](DataSet& rows) {
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, rows);
         }},
        {"address key", "AddressID",
         [&] {
             return FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
         },
         [&](DataSet& rows) {
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, rows);
         }},
        {"relative", "PatientID",
         [&] {
             return FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, m_patient);
         },
         [&](DataSet& rows) {
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveRelatives, rows);
         }},
        {"employer", "PatientID",
         [&] {
             return FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetEmployers, m_patient);
         },
         [&](DataSet& rows) {
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveEmployers, rows);
         }},
        {"patient", "PatientID",
         [&] {
             return FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientData, m_patient);
         },
         [&](DataSet& rows) {
             FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, rows);
         }},
    };
    for (const auto& save : saves) {
        auto rows = save.read();
        ASSERT_EQ(rows->RecordCount(), 1) << save.rows;
        // For PatientID the new value is the other patient; for the address key it is the old one
        // plus 100, so a row with key 5 would be sent with 105. The field is a plain C string, and
        // the std::string makes this a comparison of text and not of pointers.
        const int moved = save.field == std::string("PatientID") ? other : rows->FieldByName(save.field).AsInteger() + 100;
        Change(*rows, {{save.field, moved}});
        EXPECT_EQ(FailureOf([&] { save.save(*rows); }), kFacadeProtocolViolation) << save.rows;
        // Read again for m_patient, so the row has neither moved nor vanished through the refused
        // save.
        EXPECT_EQ(save.read()->RecordCount(), 1) << save.rows;
    }
    // The other side of the same check: the second patient has received none of the rows.
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientPhoto, other)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, other)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, other)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetEmployers, other)->IsEmpty());
    EXPECT_EQ(
        FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientIdentity, other)->FieldByName("City").AsString(),
        "");
}

// A value of the wrong kind is refused by its field's name; the value reaches neither the answer
// nor the log.
TEST_P(PatientRelationsTest, AValueOfTheWrongKindIsRefusedByTheFieldsNameNotItsContent)
{
    // Must exist before the calls, so that the lines they write are among those examined at the
    // end.
    test::CapturedLog log;
    DataSet rows;
    const auto addresses = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetAddresses, m_patient);
    // Copies the fields of the addresses but turns AddressType into a String of 40, so that the
    // text is sent as text and it is the server that has to refuse it. With the Integer field as
    // read, the value might not get that far.
    for (FieldDef def : addresses->FieldDefs()) {
        if (def.name == "AddressType")
            def = {"AddressType", FieldType::String, 40};
        rows.AddFieldDef(def);
    }
    AppendRow(rows, {{"PatientID", m_patient}, {"AddressType", "Oberg, Marta 194803122383"}});
    try {
        FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveAddresses, rows);
        // ADD_FAILURE and not FAIL, which would leave the test before the log has been looked at.
        ADD_FAILURE() << "saved";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation) << error.what();
        // The field's name has to be in the message so that the cause can be found, while the
        // value may hold a person's data and has to stay out.
        EXPECT_TRUE(error.Message().contains("AddressType")) << error.what();
        EXPECT_FALSE(error.Message().contains("Oberg")) << error.what();
    }
    for (const QString& line : log.Lines())
        EXPECT_FALSE(line.contains("Oberg")) << line.toStdString();
}

// Also fixes what SaveRelatives returns: the number of rows it has worked on, counting added,
// changed and deleted ones alike.
TEST_P(PatientRelationsTest, RelativesAreSavedByDeltaAndAClearedDateIsCleared)
{
    auto relatives = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, m_patient);
    EXPECT_EQ(
        ShapeOf(*relatives),
        (FieldShape{
            {"RelativeID", FieldType::Integer}, {"PatientID", FieldType::Integer},    {"RelativeTypeID", FieldType::Integer},
            {"Custodian", FieldType::Boolean},  {"CodeNumber", FieldType::String},    {"Name", FieldType::String},
            {"BirthDate", FieldType::DateTime}, {"BirthPlace", FieldType::String},    {"CareOf", FieldType::String},
            {"Address1", FieldType::String},    {"Address2", FieldType::String},      {"ZipCode", FieldType::String},
            {"City", FieldType::String},        {"Country", FieldType::String},       {"State", FieldType::String},
            {"PhoneNumber", FieldType::String}, {"MobilePhone", FieldType::String},   {"Email", FieldType::String},
            {"WorkPhone", FieldType::String},   {"Profession", FieldType::String},    {"LanguageID", FieldType::Integer},
            {"Deceased", FieldType::Boolean},   {"DeceasedDate", FieldType::DateTime}}));
    const QDateTime birth(QDate(1974, 11, 8), QTime());
    AppendRow(*relatives, {{"PatientID", m_patient}, {"Name", "Kjærgaard, Mette"}, {"BirthDate", birth}, {"RelativeTypeID", 4}});
    AppendRow(*relatives, {{"PatientID", m_patient}, {"Name", "Kjærgaard, Ib"}, {"Custodian", true}});
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveRelatives, *relatives), 2);

    relatives = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, m_patient);
    // The relatives come in the order they were added; sorted by name, Ib would stand before
    // Mette.
    ASSERT_EQ(TextsOf(*relatives, "Name"), (QStringList{"Kjærgaard, Mette", "Kjærgaard, Ib"}));
    relatives->First();
    EXPECT_EQ(relatives->FieldByName("BirthDate").AsDateTime(), birth);
    EXPECT_EQ(relatives->FieldByName("RelativeTypeID").AsInteger(), 4);
    // A field that was never given is stored as null and not as an empty text.
    EXPECT_TRUE(relatives->FieldByName("CodeNumber").IsNull());
    // A null clears the birth date in the same delta that sets another date, so the two dates of
    // one row must be handled separately.
    Change(*relatives, {{"BirthDate", QVariant()}, {"Deceased", true}, {"DeceasedDate", QDateTime(QDate(2023, 3, 1), QTime())}});
    relatives->Next();
    relatives->Delete();
    // One changed and one deleted row make 2 again, although only one relative is left.
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveRelatives, *relatives), 2);

    relatives = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, m_patient);
    ASSERT_EQ(relatives->RecordCount(), 1);
    EXPECT_TRUE(relatives->FieldByName("BirthDate").IsNull());
    EXPECT_TRUE(relatives->FieldByName("Deceased").AsBoolean());
    EXPECT_EQ(relatives->FieldByName("DeceasedDate").AsDateTime(), QDateTime(QDate(2023, 3, 1), QTime()));
}

// The rule holds for new rows and for changed ones, and a name of blanks counts as missing just
// like a null.
TEST_P(PatientRelationsTest, ARelativeWithoutANameIsRefused)
{
    auto relatives = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, m_patient);
    AppendRow(*relatives, {{"PatientID", m_patient}, {"Name", "Kjærgaard, Mette"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveRelatives, *relatives);
    for (const QVariant& name : {QVariant(), QVariant(QString("  "))}) {
        // A new set for each attempt, since a refused save leaves its changes in the set and they
        // would be sent along with the next one.
        const auto changed = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, m_patient);
        Change(*changed, {{"Name", name}});
        EXPECT_EQ(FailureOf([&] {
                      FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveRelatives, *changed);
                  }),
                  ServerCode(kRelativeNameMissingCode));
        const auto added = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, m_patient);
        AppendRow(*added, {{"PatientID", m_patient}, {"Name", name}});
        EXPECT_EQ(FailureOf([&] {
                      FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveRelatives, *added);
                  }),
                  ServerCode(kRelativeNameMissingCode));
    }
    // The relative keeps the name from before, and none of the nameless rows was added.
    EXPECT_EQ(TextsOf(*FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetRelatives, m_patient), "Name"),
              QStringList{"Kjærgaard, Mette"});
}

TEST_P(PatientRelationsTest, EmployersAreSavedByDeltaAndAClearedDateIsCleared)
{
    auto employers = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetEmployers, m_patient);
    EXPECT_EQ(
        ShapeOf(*employers),
        (FieldShape{{"EmploymentID", FieldType::Integer}, {"PatientID", FieldType::Integer},  {"EmployerID", FieldType::Integer},
                    {"MainEmployer", FieldType::Boolean}, {"Profession", FieldType::String},  {"WorkPhone", FieldType::String},
                    {"HiredNr", FieldType::String},       {"HiredFrom", FieldType::DateTime}, {"HiredTo", FieldType::DateTime},
                    {"Name", FieldType::String},          {"Address1", FieldType::String},    {"Address2", FieldType::String},
                    {"ZipCode", FieldType::String},       {"City", FieldType::String},        {"Country", FieldType::String},
                    {"State", FieldType::String},         {"PhoneNumber", FieldType::String}, {"FaxNumber", FieldType::String},
                    {"Email", FieldType::String},         {"HomePage", FieldType::String}}));
    AppendRow(*employers, {{"PatientID", m_patient},
                           {"EmployerID", 7},
                           {"MainEmployer", true},
                           {"Name", "Aarhus Havn"},
                           {"HiredFrom", QDateTime(QDate(2005, 8, 1), QTime())},
                           {"HiredTo", QDateTime(QDate(2020, 1, 31), QTime())}});
    // Has no EmployerID, as an employer may be entered by name alone. The check below shows that
    // this reads as -1 and not as null or 0.
    AppendRow(*employers, {{"PatientID", m_patient}, {"Name", "Uden adresse"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveEmployers, *employers);

    employers = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetEmployers, m_patient);
    ASSERT_EQ(TextsOf(*employers, "Name"), (QStringList{"Aarhus Havn", "Uden adresse"}));
    // Goes to the row without an EmployerID, which the comparison above has shown to be the last.
    employers->Last();
    EXPECT_EQ(employers->FieldByName("EmployerID").AsInteger(), -1) << "no employer in the address register";
    employers->First();
    // The end of the employment is cleared while its start stays, so the employment is open again
    // and a null in one date must not reach the other.
    Change(*employers, {{"HiredTo", QVariant()}, {"Profession", "Havnefoged"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SaveEmployers, *employers);

    employers = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetEmployers, m_patient);
    EXPECT_TRUE(employers->FieldByName("HiredTo").IsNull());
    EXPECT_EQ(employers->FieldByName("HiredFrom").AsDateTime(), QDateTime(QDate(2005, 8, 1), QTime()));
    EXPECT_EQ(employers->FieldByName("Profession").AsString(), "Havnefoged");
}

// Adds three terms to the stored patient: two that may be used for patient codes and one that may
// not.
class PatientCodesTest : public PatientRelationsTest {
protected:
    void SetUp() override
    {
        PatientRelationsTest::SetUp();
        // Asked again at this level, because the return in the SetUp above ends only that
        // function. Without it the terms would be inserted for a skipped test.
        if (IsSkipped())
            return;
        m_insurance = AddCodeTerm("Insurance number", "Number of the health insurance");
        m_bloodGroup = AddCodeTerm("Blood group", "");
        // Stands in terms but gets no row in report_code_terms, and that alone keeps it from being
        // a code term.
        m_notACode = Exec("INSERT INTO terms (term_name) VALUES ('Smoking') RETURNING term_id").toInt();
    }

    // Makes a term usable for patient codes in two steps: the term itself, then its row with the
    // scope 'patient'. Returns the id that the rows of codes refer to.
    int AddCodeTerm(const QString& name, const QString& description)
    {
        const int termId = Exec("INSERT INTO terms (term_name, description) VALUES (:name, :description) RETURNING term_id",
                                {{"name", name}, {"description", description}})
                               .toInt();
        Exec("INSERT INTO report_code_terms (scope, term_id) VALUES ('patient', :term)", {{"term", termId}});
        return termId;
    }

    // Sends the given codes as the patient's complete list. The codes there were are read and
    // deleted first, so a term that is kept is sent as a deleted and a new row and not as a
    // changed one.
    void SaveCodes(const QList<std::pair<int, QString>>& codes)
    {
        auto rows = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientCodes, m_patient);
        DeleteAllRows(*rows);
        for (const auto& [termId, code] : codes)
            AppendRow(*rows, {{"PatientID", m_patient}, {"TermID", termId}, {"Code", code}});
        // The patient is named separately because the list may be empty, and then no new row would
        // tell whose codes are meant.
        FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientCodes, *rows, m_patient);
    }

    // Empties the set from its end. With no rows in it the loop does not run, as when a patient
    // gets the first codes.
    static void DeleteAllRows(DataSet& rows)
    {
        rows.Last();
        while (!rows.IsEmpty())
            rows.Delete();
    }

    // Ids of the three terms, given by the database in SetUp.
    int m_insurance = 0, m_bloodGroup = 0, m_notACode = 0;
};

// The terms are ordered by name, so "Blood group" comes first although it was added second.
// "Smoking" is missing because it has no entry for the scope 'patient'.
TEST_P(PatientCodesTest, CodeTermsAreTheTermsOfPatientCodes)
{
    const auto terms = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetCodeTerms);
    EXPECT_EQ(ShapeOf(*terms),
              (FieldShape{{"TermID", FieldType::Integer}, {"TermName", FieldType::String}, {"Description", FieldType::Memo}}));
    EXPECT_EQ(TextsOf(*terms, "TermName"), (QStringList{"Blood group", "Insurance number"}));
    terms->Last();
    EXPECT_EQ(terms->FieldByName("Description").AsString(), "Number of the health insurance");
}

// Each save states the whole list: two codes, then one, then none. The rows come back ordered by
// the name of the term and not in the order they were saved.
TEST_P(PatientCodesTest, SavingReplacesThePatientsCodesWithTheRowsGiven)
{
    SaveCodes({{m_insurance, "DK-448812"}, {m_bloodGroup, "A RhD+"}});
    auto codes = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientCodes, m_patient);
    EXPECT_EQ(ShapeOf(*codes), (FieldShape{{"PatientID", FieldType::Integer},
                                           {"TermID", FieldType::Integer},
                                           {"TermName", FieldType::String},
                                           {"Code", FieldType::String}}));
    EXPECT_EQ(TextsOf(*codes, "TermName"), (QStringList{"Blood group", "Insurance number"}));
    EXPECT_EQ(TextsOf(*codes, "Code"), (QStringList{"A RhD+", "DK-448812"}));

    // A code of blanks is left out instead of being stored as empty, while " DK-448813 " keeps its
    // outer blanks, unlike the zip codes and doctor codes of the lookups, which are found without
    // them.
    SaveCodes({{m_insurance, " DK-448813 "}, {m_bloodGroup, "   "}});
    codes = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientCodes, m_patient);
    EXPECT_EQ(TextsOf(*codes, "Code"), QStringList{" DK-448813 "}) << "a blank code is none, others stay as typed";

    SaveCodes({});
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientCodes, m_patient)->RecordCount(), 0)
        << "the patient named loses its last code";
}

// Shows that the server deletes by the patient named and not by the deleted rows it is sent.
// SaveCodes cannot show it, because it always sends the old codes as deleted.
TEST_P(PatientCodesTest, ThePatientNamedBesideTheRowsLosesTheCodesTheyLack)
{
    SaveCodes({{m_insurance, "DK-448812"}});
    // Read for an id that has no patient, to get a set with the right fields, no rows and no trace
    // of m_patient's code.
    const auto none = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientCodes, m_patient + 1);
    // Encoded by hand and given straight to the endpoint, so that the test decides what is sent:
    // an empty set with AllRecords, and m_patient beside it.
    const QByteArray reply = Endpoint()->Handle(EncodeRequest(
        "EditPatient", "SavePatientCodes", {m_ticket, FacadeValue::FromDataSet(*none, MarshalOptions::AllRecords), m_patient}));
    // The operation returns no value, so a reply without any is the sign that the request was
    // carried out.
    EXPECT_TRUE(DecodeResponse(reply).isEmpty());
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientCodes, m_patient)->IsEmpty());
}

// The two mistakes get different answers: a term that is no code term has a code of its own, the
// same term twice in one list is a breach of the protocol.
TEST_P(PatientCodesTest, CodesOfOtherTermsOrTheSameTermTwiceAreRefused)
{
    SaveCodes({{m_insurance, "DK-448812"}});
    // The list sent also takes away the insurance number, so each refusal has to leave the
    // deleting undone as well as the adding.
    EXPECT_EQ(FailureOf([&] { SaveCodes({{m_notACode, "never"}}); }), ServerCode(kUnknownCodeTermCode));
    EXPECT_EQ(FailureOf([&] { SaveCodes({{m_bloodGroup, "A"}, {m_bloodGroup, "B"}}); }), kFacadeProtocolViolation);
    // The code from the first save is still there after both refusals.
    EXPECT_EQ(TextsOf(*FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::GetPatientCodes, m_patient), "Code"),
              QStringList{"DK-448812"});
}

// Each suite needs a line of its own. PatientCodesTest inherits the fixture but not the tests, so
// the tests of the relations do not run a second time under its name.
INSTANTIATE_TEST_SUITE_P(Backends, PatientRelationsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, PatientCodesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
