/*
 * Saves patient records through SavePatientData and checks the stored row, the history of code
 * numbers and the failure that comes back. A row comes from NewPatient or PatientRow, Change edits
 * it, and the save sends its changes together with the values that were read, which the server
 * compares with the stored ones. A set is therefore read again before its patient is changed a
 * second time, otherwise the save would end in kConcurrencyViolation. Results are read back with
 * PatientRow, or with plain SQL where the facade does not show them. Refusals are compared by
 * number through FailureOf, which gives 0 when the save went through.
 */
#include "DataSet.h"
#include "EditPatientFacadeOperations.h"
#include "EditPatientFixture.h"
#include "FacadeErrors.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Change;
using test::FailureOf;
using test::FieldShape;
using test::ServerCode;
using test::ShapeOf;

// The two counts go over whole tables and not over one patient, so they serve to compare before
// and after a save, or where the test knows every row there is.
class PatientRecordTest : public test::EditPatientTest {
protected:
    int PatientCount() { return Exec("SELECT COUNT(*) FROM patients").toInt(); }
    int HistoryCount() { return Exec("SELECT COUNT(*) FROM patient_code_numbers").toInt(); }
    // Reads the table directly, so the check of a name does not depend on the facade's own read
    // operation.
    QString StoredName(int patientId)
    {
        return Exec("SELECT name FROM patients WHERE patient_id = :id", {{"id", patientId}}).toString();
    }
};

// Id 0 asks for no stored patient. The answer still has to carry its fields, compared here by
// name, type and order.
TEST_P(PatientRecordTest, ANewPatientHasTheFieldsAndNoRow)
{
    const auto row = PatientRow(0);
    EXPECT_TRUE(row->IsEmpty());
    EXPECT_EQ(ShapeOf(*row), (FieldShape{{"PatientID", FieldType::Integer},
                                         {"CodeNumberType", FieldType::String},
                                         {"CodeNumber", FieldType::String},
                                         {"BirthDate", FieldType::DateTime},
                                         {"Name", FieldType::String},
                                         {"NMark", FieldType::String},
                                         {"Sex", FieldType::String},
                                         {"Title", FieldType::String},
                                         {"PhoneNumber", FieldType::String},
                                         {"MobilePhone", FieldType::String},
                                         {"Email", FieldType::String},
                                         {"WorkPhone", FieldType::String},
                                         {"BirthPlace", FieldType::String},
                                         {"Deceased", FieldType::Boolean},
                                         {"DeceasedDate", FieldType::DateTime},
                                         {"Private", FieldType::Boolean},
                                         {"DoubleReg", FieldType::Boolean},
                                         {"FDUserID", FieldType::Integer},
                                         {"FDUnitID", FieldType::Integer},
                                         {"FDChanged", FieldType::DateTime},
                                         {"FDStatus", FieldType::Integer},
                                         {"NationalityID", FieldType::Integer},
                                         {"MartialStatusID", FieldType::Integer},
                                         {"LanguageID", FieldType::Integer},
                                         {"InterpreterNeeded", FieldType::Boolean},
                                         {"Comment", FieldType::Memo},
                                         {"Created", FieldType::DateTime}}));
}

// What the server adds to a new patient on its own: the id, the time of creation, the first entry
// of the history and the two keys made from the name.
TEST_P(PatientRecordTest, AnInsertedPatientGetsItsIdHistoryAndNameKey)
{
    const auto row = NewPatient("Kjærgaard, Søren Ib", "050372-1961", "C");
    // Created is sent with a date in 1999 although the server sets it itself; the check of the
    // year below shows that the sent value is dropped.
    Change(*row, {{"Email", "soren@example.dk"},
                  {"Comment", "Ring efter kl. 16"},
                  {"MartialStatusID", 7},
                  {"FDChanged", QDateTime(QDate(2024, 2, 1), QTime())},
                  {"Created", QDateTime(QDate(1999, 1, 1), QTime())}});
    // For a new patient the save returns the id it has given, which the reads below need.
    const int patientId = FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row);
    ASSERT_GT(patientId, 0);

    const auto stored = PatientRow(patientId);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName("PatientID").AsInteger(), patientId);
    EXPECT_EQ(stored->FieldByName("Name").AsString(), "Kjærgaard, Søren Ib");
    EXPECT_EQ(stored->FieldByName("Email").AsString(), "soren@example.dk");
    EXPECT_EQ(stored->FieldByName("Comment").AsString(), "Ring efter kl. 16");
    EXPECT_EQ(stored->FieldByName("MartialStatusID").AsInteger(), 7);
    EXPECT_EQ(stored->FieldByName("FDChanged").AsDateTime(), QDateTime(QDate(2024, 2, 1), QTime()));
    // Neither WorkPhone nor Deceased was set: the text stays null, the mark reads as false.
    EXPECT_TRUE(stored->FieldByName("WorkPhone").IsNull());
    EXPECT_FALSE(stored->FieldByName("Deceased").AsBoolean());
    EXPECT_GT(stored->FieldByName("Created").AsDateTime().date().year(), 2000) << "the server stamps a new patient";
    EXPECT_EQ(CodeNumberHistory(patientId), QStringList{"050372-1961"});
    // The name is split at the comma and put in lower case: "Kjærgaard, Søren Ib" gives the family
    // key "kjærgaard" and the given key "søren ib", without the blank after the comma. The record
    // read above has no field for the keys, hence the SQL.
    EXPECT_EQ(Exec("SELECT family_key FROM patients WHERE patient_id = :id", {{"id", patientId}}).toString(), "kjærgaard");
    EXPECT_EQ(Exec("SELECT given_key FROM patients WHERE patient_id = :id", {{"id", patientId}}).toString(), "søren ib");
}

// Two patients are saved with the same row of x's and type B, and both get in. Such a number is
// neither checked for being unique nor written into the history.
TEST_P(PatientRecordTest, ABirthDateOnlyPatientHasNoCodeNumberHistory)
{
    const int first = SavedPatient("Öberg, Märta", "xxxxxxxxxxxxxxxx", "B");
    const int second = SavedPatient("Öberg, Åsa", "xxxxxxxxxxxxxxxx", "B");
    EXPECT_NE(first, second) << "the placeholder is no code number that must be unique";
    EXPECT_TRUE(CodeNumberHistory(first).isEmpty());
}

// What a new patient's save answers, with one patient "Kjærgaard, Søren" holding the classified
// code number "050372-1961" and one with "110890-12757" and no type.
struct RefusedInsert {
    const char* what;
    const char* name;
    const char* codeNumber;
    const char* codeNumberType;
    // Zero stands for a save that must succeed, which then adds one patient and one entry of the
    // history.
    quint32 failure;
};

// The type of the row being saved decides whether the number must be free. 110890-12757 is refused
// with type C although its holder has no type, and the same number is taken with type X. A name of
// blanks around a comma counts as empty, because nothing is left on either side.
const RefusedInsert kInserts[] = {
    {"a free code number", "Bērziņa, Līga", "221190-13344", "C", 0},
    {"an empty name", "", "221190-13355", "C", ServerCode(kPatientNameMissingCode)},
    {"a name of a comma", " , ", "221190-13366", "C", ServerCode(kPatientNameMissingCode)},
    {"a code number a classified patient has", "Kjærgaard, Ib", "050372-1961", "C", ServerCode(kDuplicateCodeNumberCode)},
    {"a code number a patient of another type has", "Bērziņa, Līga", "110890-12757", "C", ServerCode(kDuplicateCodeNumberCode)},
    {"a known code number of another type", "Bērziņa, Līga", "110890-12757", "X", 0},
};

TEST_P(PatientRecordTest, InsertsAreRefusedForAnEmptyNameOrATakenPatientId)
{
    SavedPatient("Kjærgaard, Søren", "050372-1961", "C");
    // Added by the helper and not by a save, which gives a holder without a type.
    AddPatient("Bērziņš, Jānis", "110890-12757");
    for (const RefusedInsert& insert : kInserts) {
        // Counted anew in each round, since the accepted cases leave their patient behind for the
        // rounds after them.
        const int patientsBefore = PatientCount();
        const int historyBefore = HistoryCount();
        const auto row = NewPatient(QString::fromUtf8(insert.name), insert.codeNumber, insert.codeNumberType);
        EXPECT_EQ(FailureOf([&] {
                      FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row);
                  }),
                  insert.failure)
            << insert.what;
        // Patient and history grow together or not at all, so a refused save may leave no row in
        // either table.
        const int added = insert.failure ? 0 : 1;
        EXPECT_EQ(PatientCount(), patientsBefore + added) << insert.what;
        EXPECT_EQ(HistoryCount(), historyBefore + added) << insert.what;
    }
}

// The text tells the user who holds the number, so it has to name the stored patient, Søren, and
// not Ib, who was to be saved.
TEST_P(PatientRecordTest, TheRefusalOfATakenPatientIdNamesItsHolder)
{
    SavedPatient("Kjærgaard, Søren", "050372-1961", "C");
    const auto row = NewPatient("Kjærgaard, Ib", "050372-1961", "C");
    // Caught here and not through FailureOf, because the message is what matters and FailureOf
    // gives only the number.
    try {
        FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row);
        FAIL() << "saved";
    } catch (const EOleException& error) {
        // The text is compared character by character, including the acute accent U+00B4 where an
        // apostrophe might be expected.
        EXPECT_EQ(error.Message(), "There is already a patient named Kjærgaard, Søren registered with patient ID 050372-1961, "
                                   "patient id\u00B4s must be unique.");
    }
}

// The history keeps each number once, with the current one last. From 110890-12757 the patient
// changes to 321190-10021 and back again, and the old number moves to the end instead of being
// entered a second time.
TEST_P(PatientRecordTest, AChangedCodeNumberGoesIntoTheHistoryTheCurrentLast)
{
    const int patientId = SavedPatient("Bērziņa, Līga", "110890-12757", "C");
    auto row = PatientRow(patientId);
    Change(*row, {{"CodeNumber", "321190-10021"}});
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row), patientId);
    EXPECT_EQ(CodeNumberHistory(patientId), (QStringList{"110890-12757", "321190-10021"}));

    // Read again after the save, because the earlier set still holds the values from before it.
    row = PatientRow(patientId);
    Change(*row, {{"CodeNumber", "110890-12757"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row);
    EXPECT_EQ(CodeNumberHistory(patientId), (QStringList{"321190-10021", "110890-12757"}));

    row = PatientRow(patientId);
    // A save that leaves the code number alone must not touch the history, neither adding an entry
    // nor changing the order.
    Change(*row, {{"MobilePhone", "26 123 456"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row);
    EXPECT_EQ(CodeNumberHistory(patientId), (QStringList{"321190-10021", "110890-12757"})) << "the code number stayed";
}

// Whether a number is free is asked only when the number changes. Otherwise patients who already
// share one could no longer be edited at all.
TEST_P(PatientRecordTest, AChangedRowMayKeepACodeNumberOthersShareButNotTakeOne)
{
    const int patientId = AddPatient("Kjærgaard, Søren", "050372-1961");
    AddPatient("Kjærgaard, Ib", "050372-1961");
    // Two patients of type C with one number cannot come about through the facade, which would
    // refuse the second, so the type is set by SQL afterwards.
    Exec("UPDATE patients SET code_number_type = 'C'");
    auto row = PatientRow(patientId);
    Change(*row, {{"Name", "Kjærgaard, Søren Peter"}});
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row), patientId);

    const int other = SavedPatient("Bērziņa, Līga", "110890-12757", "C");
    row = PatientRow(other);
    // The opposite case: this patient had a number of her own and moves to the shared one, which
    // is refused and leaves her history as it was.
    Change(*row, {{"CodeNumber", "050372-1961"}});
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row);
              }),
              ServerCode(kDuplicateCodeNumberCode));
    EXPECT_EQ(CodeNumberHistory(other), QStringList{"110890-12757"});
}

// Both sets are read before either is saved, so the second save works from a name that is no
// longer stored.
TEST_P(PatientRecordTest, ARowChangedSinceItWasReadIsRefusedAndNothingIsStored)
{
    const int patientId = SavedPatient("Bērziņa, Līga", "110890-12757", "C");
    const auto mine = PatientRow(patientId);
    const auto theirs = PatientRow(patientId);
    Change(*theirs, {{"Name", "Bērziņa-Ozola, Līga"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *theirs);

    // The two users change different fields, and the save is refused all the same: the stored name
    // is compared although this change does not touch it.
    Change(*mine, {{"CodeNumber", "321190-10021"}, {"Title", "Dr."}});
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *mine);
              }),
              kConcurrencyViolation);
    EXPECT_EQ(StoredName(patientId), "Bērziņa-Ozola, Līga");
    // The new code number must not be left in the history by a save that failed on the patient's
    // row.
    EXPECT_EQ(CodeNumberHistory(patientId), QStringList{"110890-12757"});
    EXPECT_EQ(PatientRow(patientId)->FieldByName("Title").AsString(), "");
}

// Sending a row as Modified without a new value still has it compared with the stored one. It is a
// way to ask whether the row is current, and it must not pass unnoticed when someone else has
// saved in between.
TEST_P(PatientRecordTest, ARowSentUnchangedWithAStaleNameIsRefused)
{
    const int patientId = SavedPatient("Bērziņa, Līga", "110890-12757", "C");
    const auto mine = PatientRow(patientId);
    const auto theirs = PatientRow(patientId);
    Change(*theirs, {{"Name", "Bērziņa-Ozola, Līga"}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *theirs);

    mine->First();
    // Marks the row so that it is sent at all. Without the mark there would be no change to send
    // and the save would answer 0.
    mine->MarkModified();
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *mine);
              }),
              kConcurrencyViolation);
    // The same step with a freshly read row succeeds and returns the patient's id, so the mark
    // alone is no reason for a refusal.
    const auto current = PatientRow(patientId);
    current->First();
    current->MarkModified();
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *current), patientId)
        << "the row as stored is taken";
    EXPECT_EQ(StoredName(patientId), "Bērziņa-Ozola, Līga");
}

// A null sent for a field clears it, as opposed to a field that is not sent as changed. Created is
// the exception: it can't be altered by a save.
TEST_P(PatientRecordTest, ClearedFieldsAreStoredAndTheCreationStays)
{
    const int patientId = SavedPatient("Bērziņa, Līga", "110890-12757", "C");
    auto row = PatientRow(patientId);
    // The fields get values first, so that clearing them afterwards has something to remove.
    Change(*row, {{"Title", "Dr."}, {"DeceasedDate", QDateTime(QDate(2024, 5, 1), QTime())}, {"FDStatus", 3}});
    FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row);
    row = PatientRow(patientId);
    // Kept for comparison, as the next save sends another time of creation that must be ignored.
    const QDateTime created = row->FieldByName("Created").AsDateTime();

    Change(*row, {{"Title", QVariant()},
                  {"DeceasedDate", QVariant()},
                  {"FDStatus", QVariant()},
                  {"Created", QDateTime(QDate(1999, 1, 1), QTime())}});
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row), patientId);
    const auto stored = PatientRow(patientId);
    // A cleared text reads as "" and a cleared number as 0 through these accessors; only the date
    // is asked for null itself.
    EXPECT_EQ(stored->FieldByName("Title").AsString(), "");
    EXPECT_TRUE(stored->FieldByName("DeceasedDate").IsNull());
    EXPECT_EQ(stored->FieldByName("FDStatus").AsInteger(), 0);
    EXPECT_EQ(stored->FieldByName("Created").AsDateTime(), created);
}

// A set without changes is no failure, but its answer is 0 and not the patient's id. A caller must
// not take the result for an id without looking.
TEST_P(PatientRecordTest, AnEmptyDeltaStoresNothing)
{
    const int patientId = SavedPatient("Bērziņa, Līga", "110890-12757", "C");
    const auto row = PatientRow(patientId);
    EXPECT_EQ(FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row), 0);
}

// One save is for one patient, either new or changed. A deleted row and a set with two new rows
// are both refused as kFacadeProtocolViolation, not with a code meant for the user.
TEST_P(PatientRecordTest, DeltasTheCardNeverSendsAreRefused)
{
    const int patientId = SavedPatient("Bērziņa, Līga", "110890-12757", "C");
    const auto deleted = PatientRow(patientId);
    deleted->Delete();
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *deleted);
              }),
              kFacadeProtocolViolation);

    const auto twoPatients = NewPatient("Öberg, Märta", "xxxxxxxxxxxxxxxx", "B");
    test::AppendRow(*twoPatients, {{"Name", "Öberg, Åsa"}});
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *twoPatients);
              }),
              kFacadeProtocolViolation);
    // One patient is left: the delete was not carried out, and neither of the two new ones was
    // stored.
    EXPECT_EQ(PatientCount(), 1);
}

// The row was read while the patient existed. The answer is kPatientNotFoundCode, so a missing
// patient can be told from one that another user has changed.
TEST_P(PatientRecordTest, AChangeOfAPatientThatIsGoneIsRefused)
{
    const int patientId = SavedPatient("Bērziņa, Līga", "110890-12757", "C");
    const auto row = PatientRow(patientId);
    Exec("DELETE FROM patient_code_numbers");
    Exec("DELETE FROM patients");
    Change(*row, {{"Title", "Dr."}});
    EXPECT_EQ(FailureOf([&] {
                  FacadeProxy::Call({ServerName(), m_ticket}, EditPatientFacade::SavePatientData, *row);
              }),
              ServerCode(kPatientNotFoundCode));
}

// Binds the suite to the backends; each test above runs once on each of them.
INSTANTIATE_TEST_SUITE_P(Backends, PatientRecordTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
