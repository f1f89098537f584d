/*
 * Reads and saves the patient row of the patient card, and supplies the existence checks and locks
 * that go with patient writes. A save passes through SavePatientRecord: the delta is narrowed to
 * one row, name and code number are checked, the creation time is fixed, the row is written, and
 * then the search name key and the code-number history follow. The checks come before the first
 * write, and the follow-up writes come after it because a new patient has no id until then. Both
 * advisory locks last until the transaction ends, so the caller's transaction must span the whole
 * save.
 */
#include "EditPatientRecord.h"

#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "EditPatientFacade.h"
#include "EditPatientFacadeOperations.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LookupRows.h"
#include "PatientNameKey.h"
#include "PatientSchema.h"
#include "SqlQuery.h"

namespace qor {

namespace fields = EditPatientFacade::Fields;

namespace {

// Numbers of this type are locked and checked for uniqueness when they are new or changed; numbers
// of other types may repeat.
constexpr auto kClassifiedType = QLatin1StringView("C");
// The first key of the code-number locks: a number the patient area keeps for itself.
constexpr int kCodeNumberLockArea = 104002;

// One definition drives both directions: EditablePatientResult takes its select list and field
// list from it, and SavePatientRecord writes through it. A column changed here therefore changes
// what the card reads and what it stores, and the table's migrations too.
const EditableTable kPatientRecord = {QStringLiteral("patients"),
                                      {
                                          {QStringLiteral("patient_id"), IntegerField(fields::kPatientID)},
                                          {QStringLiteral("code_number_type"), TextField(fields::kCodeNumberType, 10), QString()},
                                          {QStringLiteral("code_number"), TextField(fields::kCodeNumber, 40), QString()},
                                          {QStringLiteral("birth_date"), DateTimeField(fields::kBirthDate)},
                                          {QStringLiteral("name"), TextField(fields::kName, 200), {}, true},
                                          {QStringLiteral("n_mark"), TextField(fields::kNMark, 2), QString()},
                                          {QStringLiteral("sex"), TextField(fields::kSex, 10), QString()},
                                          {QStringLiteral("title"), TextField(fields::kTitle, 100), QString()},
                                          {QStringLiteral("home_phone"), TextField(fields::kPhoneNumber, 40), QString()},
                                          {QStringLiteral("mobile_phone"), TextField(fields::kMobilePhone, 40), QString()},
                                          {QStringLiteral("email"), TextField(fields::kEmail, 100)},
                                          {QStringLiteral("work_phone"), TextField(fields::kWorkPhone, 40)},
                                          {QStringLiteral("birth_place"), TextField(fields::kBirthPlace, 100)},
                                          {QStringLiteral("deceased"), BooleanField(fields::kDeceased), false},
                                          {QStringLiteral("deceased_date"), DateTimeField(fields::kDeceasedDate)},
                                          {QStringLiteral("private_patient"), BooleanField(fields::kPrivate), false},
                                          {QStringLiteral("double_registered"), BooleanField(fields::kDoubleReg), false},
                                          {QStringLiteral("fd_user_id"), IntegerField(fields::kFDUserID)},
                                          {QStringLiteral("fd_unit_id"), IntegerField(fields::kFDUnitID)},
                                          {QStringLiteral("fd_changed"), DateTimeField(fields::kFDChanged)},
                                          {QStringLiteral("fd_status"), IntegerField(fields::kFDStatus), 0},
                                          {QStringLiteral("nationality_id"), IntegerField(fields::kNationalityID)},
                                          {QStringLiteral("marital_status_id"), IntegerField(fields::kMartialStatusID)},
                                          {QStringLiteral("language_id"), IntegerField(fields::kLanguageID)},
                                          {QStringLiteral("interpreter_needed"), BooleanField(fields::kInterpreterNeeded), false},
                                          {QStringLiteral("comment"), MemoField(fields::kComment)},
                                          {QStringLiteral("created"), DateTimeField(fields::kCreated), {}, true},
                                      },
                                      {},
                                      {},
                                      {},
                                      // The address of the domicile, kept equal to the patient's domicile row for the readers of
                                      // the patient row; and the master of a double registration.
                                      {
                                          {QStringLiteral("address1"), TextField("Address1", 200), QString()},
                                          {QStringLiteral("address2"), TextField("Address2", 200), QString()},
                                          {QStringLiteral("zip_code"), TextField("ZipCode", 20), QString()},
                                          {QStringLiteral("city"), TextField("City", 100), QString()},
                                          {QStringLiteral("country"), TextField("Country", 100), QString()},
                                          {QStringLiteral("double_reg_master_id"),
                                           IntegerField("DoubleRegMasterID"),
                                           {},
                                           false,
                                           QStringLiteral("patients (patient_id)")},
                                      },
                                      {QStringLiteral("patient_id"),
                                       QStringLiteral("code_number"),
                                       QStringLiteral("code_number_type"),
                                       QStringLiteral("birth_date"),
                                       QStringLiteral("name"),
                                       QStringLiteral("n_mark"),
                                       QStringLiteral("sex"),
                                       QStringLiteral("title"),
                                       QStringLiteral("address1"),
                                       QStringLiteral("address2"),
                                       QStringLiteral("zip_code"),
                                       QStringLiteral("city"),
                                       QStringLiteral("country"),
                                       QStringLiteral("home_phone"),
                                       QStringLiteral("mobile_phone"),
                                       QStringLiteral("fd_user_id"),
                                       QStringLiteral("fd_unit_id"),
                                       QStringLiteral("fd_status"),
                                       QStringLiteral("interpreter_needed"),
                                       QStringLiteral("deceased"),
                                       QStringLiteral("deceased_date"),
                                       QStringLiteral("private_patient"),
                                       QStringLiteral("double_registered"),
                                       QStringLiteral("created")}};

} // namespace

const EditableTable& PatientRecordTable()
{
    // The table is a namespace-scope object built at program start, so code running in another
    // file's static initialisation cannot count on it being ready.
    return kPatientRecord;
}

namespace {

// Number and type are compared as a pair. A change of type alone, with the same number, is thus a
// changed code number and goes through the uniqueness check and into the history.
struct CodeNumber {
    QString number;
    QString type;

    bool operator==(const CodeNumber&) const = default;
};

// The one row of a patient delta, current in the dataset.
RowStatus TakeOnlyRow(DataSet& delta)
{
    const QList<DeltaRow> rows = delta.DeltaRows();
    // The save works on the dataset's current row and returns a single id, so a second row could
    // be neither checked nor reported.
    if (rows.size() > 1)
        throw FacadeProtocolError(QStringLiteral("SavePatientData takes the row of one patient"));
    if (rows.isEmpty())
        return RowStatus::Unchanged;
    if (rows.first().status == RowStatus::Deleted)
        throw FacadeProtocolError(QStringLiteral("SavePatientData does not delete patients"));
    // The field reads and the edit in SetCreated act on the current row, so the cursor has to
    // stand on the row before the status is returned.
    delta.First();
    return rows.first().status;
}

void RequireName(const QString& name)
{
    // The name is judged by its parsed key and not by its raw text. One of the two parts is
    // enough: a family name without given names passes, and so does the reverse.
    const PatientNameKey key = NameKeyOf(name);
    if (key.family.isEmpty() && key.given.isEmpty())
        throw FacadeError(kPatientNameMissingCode, QStringLiteral("Patient name may not be empty."));
}

// Serialises the saves that take the same type "C" code number among the servers sharing a
// PostgreSQL database, until the call's transaction ends; saves of other numbers do not wait.
// SQLite's write transactions are serial already. (A unique index cannot do it: patients
// stored before may share a number, and keep it.)
void LockCodeNumber(Database& database, const CodeNumber& code)
{
    if (database.Kind() != DatabaseKind::PostgreSQL || code.type != kClassifiedType || code.number.isEmpty())
        return;
    // The second key is a hash of the number. Two different numbers with the same hash merely wait
    // for each other; equal numbers always share the key, which is what the check after it relies
    // on.
    SqlQuery(database, QStringLiteral("SELECT pg_advisory_xact_lock(:area, hashtext(:code))"))
        .Bind(QStringLiteral("area"), kCodeNumberLockArea)
        .Bind(QStringLiteral("code"), code.number)
        .Exec();
}

// Must run after LockCodeNumber: without the lock two transactions could both find the number free
// and both store it. For a new patient the id is 0, so no stored patient is left out of the
// search.
void RequireUniqueCodeNumber(Database& database, const CodeNumber& code, qint64 patientId)
{
    if (code.type != kClassifiedType || code.number.isEmpty())
        return;
    // The holder's type is not looked at, which makes the rule one-sided: a type "C" number is
    // refused if another patient has it under any type, while a number of another type returns
    // above and is accepted even if a "C" patient has it. With several holders the one with the
    // lowest id is named.
    SqlQuery holder(database, QStringLiteral("SELECT name FROM patients WHERE code_number = :code AND patient_id <> :patient "
                                             "ORDER BY patient_id"));
    holder.Bind(QStringLiteral("code"), code.number).Bind(QStringLiteral("patient"), patientId).Exec();
    if (holder.Next()) {
        // Both texts go into one arg call, which replaces the placeholders in a single pass; a
        // name that itself contains "%2" is left as it is.
        throw FacadeError(kDuplicateCodeNumberCode,
                          QStringLiteral("There is already a patient named %1 registered with patient ID %2, "
                                         "patient id\u00B4s must be unique.")
                              .arg(holder.Value(0).toString(), code.number));
    }
}

// A new patient is created now; a stored one keeps its creation time, whatever the row says.
void SetCreated(DataSet& delta, RowStatus status)
{
    Field& created = delta.FieldByName(fields::kCreated);
    // OldValue is the time that was read with the row, so a Created value altered by the client is
    // overwritten before the row is applied.
    const QVariant value = status == RowStatus::New ? QVariant(Now()) : created.OldValue();
    delta.Edit();
    created.SetValue(value);
    delta.Post();
}

QString TextOf(const QVariant& value)
{
    // NULL becomes an empty text, and Qt compares a null and an empty QString as equal, so NULL
    // and an empty text do not count as different.
    return value.isNull() ? QString() : value.toString();
}

CodeNumber CurrentCodeNumber(const DataSet& delta)
{
    return {delta.FieldByName(fields::kCodeNumber).AsString(), delta.FieldByName(fields::kCodeNumberType).AsString()};
}

// The counterpart of CurrentCodeNumber: the pair as it was when the client read the row. It has
// meaning for a stored patient; a New row has no earlier state to compare with.
CodeNumber ReadCodeNumber(const DataSet& delta)
{
    return {TextOf(delta.FieldByName(fields::kCodeNumber).OldValue()),
            TextOf(delta.FieldByName(fields::kCodeNumberType).OldValue())};
}

// The code number becomes the newest of the patient's history; the placeholder of a patient
// known by the birth date only is no code number.
void RecordCodeNumber(Database& database, qint64 patientId, const CodeNumber& code)
{
    // A patient whose number is cleared gets no new history row, and the earlier numbers stay in
    // the history.
    if (code.number.isEmpty() || code.type == kBirthDateOnlyType)
        return;
    // The history holds a number once for each patient. If a patient goes from A to B and back to
    // A, the second A updates the existing row with the current time and type, so the history has
    // two rows with A as the newest.
    SqlQuery(database, QStringLiteral("INSERT INTO patient_code_numbers (patient_id, code_number, code_number_type, created) "
                                      "VALUES (:patient, :code, :type, :created) ON CONFLICT (patient_id, code_number) "
                                      "DO UPDATE SET code_number_type = excluded.code_number_type, created = excluded.created"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("code"), code.number)
        .Bind(QStringLiteral("type"), code.type)
        .Bind(QStringLiteral("created"), Now())
        .Exec();
}

} // namespace

QCborArray EditablePatientResult(Database& database, int patientId)
{
    SqlQuery query(database,
                   QStringLiteral("SELECT %1 FROM patients WHERE patient_id = :patient").arg(kPatientRecord.SelectList()));
    // An id that matches no row gives no rows but still passes the field list on, which is how a
    // request with 0 serves a new patient.
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, kPatientRecord.Fields());
}

int SavePatientRecord(Database& database, DataSet& delta)
{
    const RowStatus status = TakeOnlyRow(delta);
    // Nothing has been read or locked yet at this point, so an empty delta costs no query.
    if (status == RowStatus::Unchanged)
        return 0;
    const bool inserting = status == RowStatus::New;
    const QString name = delta.FieldByName(fields::kName).AsString();
    RequireName(name);
    // The id comes from the value that was read and not from the row's present PatientID, so the
    // checks, the name key and the history refer to the stored patient even if the field was
    // edited.
    qint64 patientId = inserting ? 0 : delta.FieldByName(fields::kPatientID).OldValue().toLongLong();
    if (!inserting)
        RequirePatient(database, patientId);
    const CodeNumber code = CurrentCodeNumber(delta);
    // A stored patient who already shares a number can still be edited: if just the phone number
    // changes, codeChanged is false and the uniqueness check is skipped. The old values are
    // consulted for stored patients and not for new ones.
    const bool codeChanged = inserting || code != ReadCodeNumber(delta);
    if (codeChanged) {
        LockCodeNumber(database, code);
        RequireUniqueCodeNumber(database, code, patientId);
    }
    // Has to precede ApplyEditedRows, which writes the delta as it stands then.
    SetCreated(delta, status);

    const QList<qint64> keys = ApplyEditedRows(database, kPatientRecord, delta);
    // The delta has exactly one row, so the first key is that of the new patient. The name key and
    // the history below need it.
    if (inserting)
        patientId = keys.first();
    // The name key is derived from the name, so it is rebuilt whenever the name differs from the
    // one read; otherwise the search would go on finding the patient under the former name.
    if (inserting || name != TextOf(delta.FieldByName(fields::kName).OldValue()))
        StorePatientNameKey(database, patientId, name);
    if (codeChanged)
        RecordCodeNumber(database, patientId, code);
    return int(patientId);
}

void RequirePatient(Database& database, qint64 patientId)
{
    // The query asks for the id itself, so a null answer means that there is no such row.
    const QVariant found = SqlQuery(database, QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :patient"))
                               .Bind(QStringLiteral("patient"), patientId)
                               .ExecScalar();
    if (found.isNull())
        throw FacadeError(kPatientNotFoundCode, QStringLiteral("Patient %1 does not exist").arg(patientId));
}

QSet<qint64> RequirePatientsOf(Database& database, const DataSet& delta)
{
    // The set holds each patient once, so many rows of one patient cost one existence query. It is
    // returned because SaveAddresses needs the same patients again after its write.
    const QSet<qint64> patients = DeltaValuesOf(delta, fields::kPatientID);
    for (const qint64 patientId : patients)
        RequirePatient(database, patientId);
    return patients;
}

// PostgreSQL keeps one-argument and two-argument advisory keys apart, so this lock and the
// code-number locks never block each other. Here there is one key for all callers: they wait for
// each other whichever patients they touch.
void LockPatientIdentities(Database& database)
{
    if (database.Kind() != DatabaseKind::PostgreSQL)
        return;
    // The key is any number the patient area keeps for itself.
    SqlQuery(database, QStringLiteral("SELECT pg_advisory_xact_lock(104001)")).Exec();
}

} // namespace qor
