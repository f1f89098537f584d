/*
 * Reads and saves the rows that hang on a patient: addresses, relatives, employers and codes. The
 * first three are each described by an EditableTable, read through PatientRows and saved as a
 * delta by ApplyEditedRows once the patients named in it are known to exist. Saving addresses also
 * refreshes the copy of the domicile in the patient row. Codes work differently: they live in the
 * report area's tables under the scope "patient", and a save replaces the whole set of each
 * patient concerned. Some checks come after writes, so the saves depend on the caller's
 * transaction to undo them.
 */
#include "EditPatientRelations.h"

#include "DataSet.h"
#include "EditPatientFacade.h"
#include "EditPatientFacadeOperations.h"
#include "EditPatientRecord.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LookupRows.h"
#include "PatientAddressFields.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor {

namespace fields = EditPatientFacade::Fields;

namespace {

// The scope of the patients' codes in the code tables of the report area.
constexpr auto kPatientCodeScope = QLatin1StringView("patient");

// The address that is copied to the patient row is chosen by address_type 0 and not by the
// domiciled flag. Address1, address2, zip_code, city and country exist in the patients table as
// well, so a change of these columns concerns both tables.
const EditableTable kAddresses = {
    QStringLiteral("patient_addresses"),
    {
        {QStringLiteral("address_id"), IntegerField(PatientAddressFields::kAddressID)},
        {QStringLiteral("patient_id"), IntegerField(fields::kPatientID)},
        {QStringLiteral("address_type"), IntegerField(PatientAddressFields::kAddressType), 0},
        {QStringLiteral("active"), BooleanField(PatientAddressFields::kActive), false},
        {QStringLiteral("domiciled"), BooleanField(PatientAddressFields::kDomiciled), false},
        {QStringLiteral("care_of"), TextField(PatientAddressFields::kCareOf, 200), QString()},
        {QStringLiteral("address1"), TextField(PatientAddressFields::kAddress1, 200), QString()},
        {QStringLiteral("address2"), TextField(PatientAddressFields::kAddress2, 200), QString()},
        {QStringLiteral("zip_code"), TextField(PatientAddressFields::kZipCode, 20), QString()},
        {QStringLiteral("city"), TextField(PatientAddressFields::kCity, 100), QString()},
        {QStringLiteral("district"), TextField(PatientAddressFields::kDistrict, 100), QString()},
        {QStringLiteral("state"), TextField(PatientAddressFields::kState, 100), QString()},
        {QStringLiteral("country"), TextField(PatientAddressFields::kCountry, 100), QString()},
        {QStringLiteral("city_code"), TextField(PatientAddressFields::kCityCode, 20), QString()},
        {QStringLiteral("district_code"), TextField(PatientAddressFields::kDistrictCode, 20), QString()},
        {QStringLiteral("state_code"), TextField(PatientAddressFields::kStateCode, 20), QString()},
        {QStringLiteral("phone_number"), TextField(PatientAddressFields::kPhoneNumber, 40), QString()},
    },
    QStringLiteral("patient_id"),
    QStringLiteral("patients (patient_id)"),
    {},
    {},
    {QStringLiteral("address_id"), QStringLiteral("patient_id"), QStringLiteral("domiciled"), QStringLiteral("address1"),
     QStringLiteral("address2"), QStringLiteral("zip_code"), QStringLiteral("city"), QStringLiteral("state"),
     QStringLiteral("district"), QStringLiteral("city_code"), QStringLiteral("state_code"), QStringLiteral("district_code"),
     QStringLiteral("care_of")}};

} // namespace

const EditableTable& PatientAddressesTable()
{
    return kAddresses;
}

const EditableTable& RelativesTable()
{
    // Built on the first call and shared from then on; C++ makes that initialisation happen once
    // even with several threads. The address columns use the field names of the patient's
    // addresses, but they are the relative's own and are not copied anywhere by the saves here.
    static const EditableTable table = {QStringLiteral("patient_relatives"),
                                        {
                                            {QStringLiteral("relative_id"), IntegerField(PatientRelativeFields::kRelativeID)},
                                            {QStringLiteral("patient_id"), IntegerField(fields::kPatientID)},
                                            {QStringLiteral("relative_type_id"),
                                             IntegerField(PatientRelativeFields::kRelativeTypeID)},
                                            {QStringLiteral("custodian"), BooleanField(PatientRelativeFields::kCustodian), false},
                                            {QStringLiteral("code_number"), TextField(fields::kCodeNumber, 40)},
                                            {QStringLiteral("name"), TextField(fields::kName, 200), {}, true},
                                            {QStringLiteral("birth_date"), DateTimeField(fields::kBirthDate)},
                                            {QStringLiteral("birth_place"), TextField(fields::kBirthPlace, 100)},
                                            {QStringLiteral("care_of"), TextField(PatientAddressFields::kCareOf, 200)},
                                            {QStringLiteral("address1"), TextField(PatientAddressFields::kAddress1, 200)},
                                            {QStringLiteral("address2"), TextField(PatientAddressFields::kAddress2, 200)},
                                            {QStringLiteral("zip_code"), TextField(PatientAddressFields::kZipCode, 20)},
                                            {QStringLiteral("city"), TextField(PatientAddressFields::kCity, 100)},
                                            {QStringLiteral("country"), TextField(PatientAddressFields::kCountry, 100)},
                                            {QStringLiteral("state"), TextField(PatientAddressFields::kState, 100)},
                                            {QStringLiteral("phone_number"), TextField(PatientAddressFields::kPhoneNumber, 40)},
                                            {QStringLiteral("mobile_phone"), TextField(fields::kMobilePhone, 40)},
                                            {QStringLiteral("email"), TextField(fields::kEmail, 100)},
                                            {QStringLiteral("work_phone"), TextField(fields::kWorkPhone, 40)},
                                            {QStringLiteral("profession"), TextField(PatientRelativeFields::kProfession, 100)},
                                            {QStringLiteral("language_id"), IntegerField(fields::kLanguageID)},
                                            {QStringLiteral("deceased"), BooleanField(fields::kDeceased), false},
                                            {QStringLiteral("deceased_date"), DateTimeField(fields::kDeceasedDate)},
                                        },
                                        QStringLiteral("patient_id"),
                                        QStringLiteral("patients (patient_id)")};
    return table;
}

const EditableTable& EmployersTable()
{
    // An employment carries its own name, address and contact columns beside employer_id, so
    // reading a patient's employers needs no join.
    static const EditableTable table = {
        QStringLiteral("patient_employers"),
        {
            {QStringLiteral("employment_id"), IntegerField(PatientEmployerFields::kEmploymentID)},
            {QStringLiteral("patient_id"), IntegerField(fields::kPatientID)},
            {QStringLiteral("employer_id"), IntegerField(PatientEmployerFields::kEmployerID), -1, true},
            {QStringLiteral("main_employer"), BooleanField(PatientEmployerFields::kMainEmployer), false},
            {QStringLiteral("profession"), TextField(PatientRelativeFields::kProfession, 100)},
            {QStringLiteral("work_phone"), TextField(fields::kWorkPhone, 40)},
            {QStringLiteral("hired_nr"), TextField(PatientEmployerFields::kHiredNr, 40)},
            {QStringLiteral("hired_from"), DateTimeField(PatientEmployerFields::kHiredFrom)},
            {QStringLiteral("hired_to"), DateTimeField(PatientEmployerFields::kHiredTo)},
            {QStringLiteral("name"), TextField(fields::kName, 200)},
            {QStringLiteral("address1"), TextField(PatientAddressFields::kAddress1, 200)},
            {QStringLiteral("address2"), TextField(PatientAddressFields::kAddress2, 200)},
            {QStringLiteral("zip_code"), TextField(PatientAddressFields::kZipCode, 20)},
            {QStringLiteral("city"), TextField(PatientAddressFields::kCity, 100)},
            {QStringLiteral("country"), TextField(PatientAddressFields::kCountry, 100)},
            {QStringLiteral("state"), TextField(PatientAddressFields::kState, 100)},
            {QStringLiteral("phone_number"), TextField(PatientAddressFields::kPhoneNumber, 40)},
            {QStringLiteral("fax_number"), TextField(PatientEmployerFields::kFaxNumber, 40)},
            {QStringLiteral("email"), TextField(fields::kEmail, 100)},
            {QStringLiteral("home_page"), TextField(PatientEmployerFields::kHomePage, 200)},
        },
        QStringLiteral("patient_id"),
        QStringLiteral("patients (patient_id)")};
    return table;
}

namespace {

// Expects a table with a patient_id column. The order is put into the SQL as text and must be a
// constant list of columns; the patient id is bound.
QCborArray PatientRows(Database& database, const EditableTable& table, const QString& order, int patientId)
{
    SqlQuery query(
        database,
        QStringLiteral("SELECT %1 FROM %2 WHERE patient_id = :patient ORDER BY %3").arg(table.SelectList(), table.table, order));
    query.Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, table.Fields());
}

// Brings the address columns of the patient row in line with the patient's address rows. It reads
// what is stored now, so it has to run after the address rows are written. Care-of, district,
// state and the codes are not copied.
void CopyDomicileToPatient(Database& database, qint64 patientId)
{
    // If a patient has two rows of type 0, say ids 4 and 9, the order by address_id makes 4 the
    // one that is copied, on every save alike.
    SqlQuery domicile(database, QStringLiteral("SELECT address1, address2, zip_code, city, country FROM patient_addresses "
                                               "WHERE patient_id = :patient AND address_type = 0 ORDER BY address_id"));
    domicile.Bind(QStringLiteral("patient"), patientId).Exec();
    const bool found = domicile.Next();
    // Without a type 0 row the columns are emptied; a patient whose domicile was deleted must not
    // keep the former address in the patient row.
    const auto column = [&](int index) { return found ? domicile.Value(index).toString() : QString(); };
    SqlQuery(database, QStringLiteral("UPDATE patients SET address1 = :address1, address2 = :address2, zip_code = :zip, "
                                      "city = :city, country = :country WHERE patient_id = :patient"))
        .Bind(QStringLiteral("address1"), column(0))
        .Bind(QStringLiteral("address2"), column(1))
        .Bind(QStringLiteral("zip"), column(2))
        .Bind(QStringLiteral("city"), column(3))
        .Bind(QStringLiteral("country"), column(4))
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
}

void RequireRelativeNames(const DataSet& delta)
{
    // The index is looked up once and then used for the values of each delta row, so the check
    // does not move the dataset's cursor.
    const int name = delta.FieldByName(QStringLiteral("Name")).Index();
    for (const DeltaRow& row : delta.DeltaRows()) {
        // A deleted row may have an empty name, since it is about to go. A name of blanks counts
        // as missing, and one such row refuses the whole delta.
        if (row.status != RowStatus::Deleted && row.values[name].toString().trimmed().isEmpty())
            throw FacadeError(kRelativeNameMissingCode, QStringLiteral("Relative name missing"));
    }
}

// A code that passed the checks of SavePatientCodes, kept aside so that the dataset is read to its
// end before anything is written.
struct PatientCode {
    qint64 patientId;
    qint64 termId;
    QString code;
};

// The scope is part of the test: a term listed for another kind of owner, such as persons or
// units, is refused for a patient even though the term itself exists.
void RequireCodeTerm(Database& database, qint64 termId)
{
    const QVariant found =
        SqlQuery(database, QStringLiteral("SELECT term_id FROM report_code_terms WHERE scope = :scope AND term_id = :term"))
            .Bind(QStringLiteral("scope"), QString(kPatientCodeScope))
            .Bind(QStringLiteral("term"), termId)
            .ExecScalar();
    if (found.isNull())
        throw FacadeError(kUnknownCodeTermCode, QStringLiteral("Term %1 is not a patient code").arg(termId));
}

void ClearPatientCodes(Database& database, qint64 patientId)
{
    // Owner ids are unique just within a scope: the same table holds the codes of persons and
    // units, so without the scope, clearing patient 5 would also delete the codes of user 5 and
    // unit 5.
    SqlQuery(database, QStringLiteral("DELETE FROM report_code_values WHERE scope = :scope AND owner_id = :patient"))
        .Bind(QStringLiteral("scope"), QString(kPatientCodeScope))
        .Bind(QStringLiteral("patient"), patientId)
        .Exec();
}

// A plain insert that neither replaces nor merges. It counts on ClearPatientCodes having removed
// the patient's former codes and on the caller having refused a term named twice.
void InsertPatientCode(Database& database, const PatientCode& code)
{
    SqlQuery(database, QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) "
                                      "VALUES (:scope, :patient, :term, :code)"))
        .Bind(QStringLiteral("scope"), QString(kPatientCodeScope))
        .Bind(QStringLiteral("patient"), code.patientId)
        .Bind(QStringLiteral("term"), code.termId)
        .Bind(QStringLiteral("code"), code.code)
        .Exec();
}

} // namespace

QCborArray AddressesResult(Database& database, int patientId)
{
    // Ordering by type first puts the type 0 addresses ahead of those with higher types; within a
    // type the oldest id leads, the same one that CopyDomicileToPatient picks.
    return PatientRows(database, kAddresses, QStringLiteral("address_type, address_id"), patientId);
}

void SaveAddresses(Database& database, const DataSet& delta)
{
    // Collected before the write and used again after it. The set includes the former patient of a
    // row: if an address moves from patient 3 to patient 8, both get their patient row refreshed,
    // and a deleted address still leads to its patient.
    const QSet<qint64> patients = RequirePatientsOf(database, delta);
    ApplyEditedRows(database, kAddresses, delta);
    for (const qint64 patientId : patients)
        CopyDomicileToPatient(database, patientId);
}

QCborArray RelativesResult(Database& database, int patientId)
{
    return PatientRows(database, RelativesTable(), QStringLiteral("relative_id"), patientId);
}

int SaveRelatives(Database& database, const DataSet& delta)
{
    RequirePatientsOf(database, delta);
    // Both checks come before the write, so a delta with a nameless relative or an unknown patient
    // is refused before any row of it is applied.
    RequireRelativeNames(delta);
    ApplyEditedRows(database, RelativesTable(), delta);
    // The count is that of the delta's rows, deletions included, and not the number of relatives
    // the patient has afterwards.
    return int(delta.DeltaRows().size());
}

QCborArray EmployersResult(Database& database, int patientId)
{
    return PatientRows(database, EmployersTable(), QStringLiteral("employment_id"), patientId);
}

void SaveEmployers(Database& database, const DataSet& delta)
{
    // What is checked here is the patient; the employer_id of a row is not looked up.
    RequirePatientsOf(database, delta);
    ApplyEditedRows(database, EmployersTable(), delta);
}

QCborArray CodeTermsResult(Database& database)
{
    // The terms offered are those listed for the scope "patient", the same condition
    // RequireCodeTerm applies on saving.
    SqlQuery query(database, QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, t.description AS Description "
                                            "FROM report_code_terms c JOIN terms t ON t.term_id = c.term_id "
                                            "WHERE c.scope = :scope ORDER BY t.term_name, t.term_id"));
    query.Bind(QStringLiteral("scope"), QString(kPatientCodeScope));
    return RowsResult(query, {IntegerField(PatientCodeFields::kTermID), TextField(PatientCodeFields::kTermName, 200),
                              MemoField(PatientCodeFields::kDescription)});
}

QCborArray PatientCodesResult(Database& database, int patientId)
{
    // Joined to terms and not to report_code_terms, so a stored code is shown even if its term is
    // no longer among the terms offered.
    SqlQuery query(database, QStringLiteral("SELECT v.owner_id AS PatientID, v.term_id AS TermID, t.term_name AS TermName, "
                                            "v.code AS Code FROM report_code_values v JOIN terms t ON t.term_id = v.term_id "
                                            "WHERE v.scope = :scope AND v.owner_id = :patient ORDER BY t.term_name, v.term_id"));
    query.Bind(QStringLiteral("scope"), QString(kPatientCodeScope)).Bind(QStringLiteral("patient"), patientId);
    return RowsResult(query, {IntegerField(fields::kPatientID), IntegerField(PatientCodeFields::kTermID),
                              TextField(PatientCodeFields::kTermName, 200), TextField(PatientCodeFields::kCode, 50)});
}

// Takes the complete set of codes and not a set of changes: a stored code that the dataset does
// not name is removed. The dataset is first read into memory, then the patients are cleared, then
// the kept rows are inserted.
void SavePatientCodes(Database& database, DataSet& codes, std::optional<int> patientId)
{
    QSet<qint64> patients;
    // An empty dataset names no patient, so this argument is the way to remove a patient's last
    // codes. With patientId 7 and no rows, patient 7 ends up without codes; with neither, nothing
    // is changed.
    if (patientId)
        patients.insert(*patientId);
    QList<PatientCode> kept;
    QSet<std::pair<qint64, qint64>> named;
    // These references are taken once and read the dataset's current row, so their values change
    // with each Next.
    const Field& patient = DeltaField(codes, fields::kPatientID);
    const Field& term = DeltaField(codes, PatientCodeFields::kTermID);
    const Field& code = DeltaField(codes, PatientCodeFields::kCode);
    for (codes.First(); !codes.Eof(); codes.Next()) {
        // Comes before the test for a blank code, so that a patient whose rows are all blank is
        // still cleared.
        patients.insert(patient.AsLargeInt());
        // A blank code means no code. With the rows (7, 11, "A") and (7, 12, " ") patient 7 keeps
        // term 11 and loses term 12. Such a row is skipped before the duplicate test and does not
        // count as naming the term.
        if (code.AsString().trimmed().isEmpty())
            continue;
        const std::pair<qint64, qint64> key{patient.AsLargeInt(), term.AsLargeInt()};
        // A patient has one code for a term, so a second one would leave open which is meant. This
        // is thrown while reading, before any code has been deleted.
        if (named.contains(key))
            throw FacadeProtocolError(
                QStringLiteral("The codes name term %1 twice for patient %2").arg(key.second).arg(key.first));
        named.insert(key);
        // The code is stored as it was given; the trimming above serves the test for blank and
        // nothing else.
        kept.append({key.first, key.second, code.AsString()});
    }
    // Every patient is cleared before the first insert. Clearing inside the insert loop would
    // delete codes just stored when a patient has several rows.
    for (const qint64 id : patients) {
        RequirePatient(database, id);
        ClearPatientCodes(database, id);
    }
    for (const PatientCode& row : kept) {
        // An unknown term is found after the old codes are gone and perhaps after some inserts.
        // The exception has to roll back the call's transaction for the former codes to survive.
        RequireCodeTerm(database, row.termId);
        InsertPatientCode(database, row);
    }
}

} // namespace qor
