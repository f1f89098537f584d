/*
 * Fills the patient tables with demo data held in constant arrays. The entry point at the end
 * creates one writer and passes it through the steps; a step that concerns patients finds them by
 * code number and skips an entry whose patient doesn't exist. Rows go in through pairs of
 * statements, a select that tells whether the row is there and an insert or update for when it
 * isn't, so a second run doesn't add them twice. The term lists must come first, because later
 * steps look terms up by name. Apart from double registrations, the patients themselves must
 * already be there.
 */
#include "PatientDemoData.h"

#include "Clock.h"
#include "DemoWriter.h"
#include "PatientNameKey.h"
#include "PatientSchema.h"
#include "SqlQuery.h"

#include <QDate>
#include <QFile>
#include <QList>
#include <QVariantHash>

namespace qor {

namespace {

// The defaults describe an ordinary term, so an entry spells out only what differs: {"Spouse"} is
// active and no custodian, {"Separated", false} is inactive, and {"Mother", true, true} sets both
// flags.
struct DemoListTerm {
    const char* name;
    bool active = true;
    bool custodian = false;
};

// The order of the terms counts: it becomes their sort order in the list.
struct DemoTermList {
    int listId;
    QList<DemoListTerm> terms;
};

const DemoTermList kTermLists[] = {
    {kTitleTermList, {{"Dr."}, {"Prof."}, {"Mr."}, {"Mrs."}, {"Ms."}}},
    {kMaritalStatusTermList,
     {{"Unmarried"}, {"Married"}, {"Registered partner"}, {"Divorced"}, {"Widowed"}, {"Separated", false}}},
    {kNationalityTermList, {{"Swedish"}, {"Danish"}, {"Latvian"}}},
    {kLanguageTermList, {{"Svenska"}, {"Dansk"}, {"Latviešu"}, {"English"}, {"Deutsch", false}}},
    {kFamilyDoctorStatusTermList, {{"Listed"}, {"Listing applied for"}, {"Listing ended"}}},
    {kRelativeTypeTermList,
     {{"Mother", true, true}, {"Father", true, true}, {"Guardian", true, true}, {"Spouse"}, {"Child"}, {"Sibling"}, {"Other"}}},
};

// Each entry becomes a term with a description and a row in report_code_terms for patients.
struct DemoCodeTerm {
    const char* name;
    const char* description;
};

const DemoCodeTerm kCodeTerms[] = {
    {"Insurance number", "Number of the patient's health insurance"},
    {"Blood group", "ABO and RhD blood group"},
};

// Codes of the patients with the code numbers.
struct DemoPatientCode {
    // Compared with patients.code_number; the code is left out when no patient has that number.
    const char* codeNumber;
    // Must repeat a name of kCodeTerms letter for letter. Only those names are entered in
    // report_code_terms for patients, so a code under another name would belong to a term that
    // isn't listed there.
    const char* term;
    const char* code;
};

const DemoPatientCode kPatientCodes[] = {
    {"0503721961", "Insurance number", "DK-SYG-448812"},
    {"0503721961", "Blood group", "A RhD+"},
    {"194803122383", "Blood group", "0 RhD-"},
    {"11089012757", "Insurance number", "LV-VA-7730415"},
    {"11089012757", "Blood group", "B RhD+"},
};

const auto kProviderNumberTerm = QStringLiteral("Provider number");

// The owner is a user, found by login name, whereas the owner of a DemoPatientCode is a patient.
struct DemoProviderNumber {
    const char* loginName;
    const char* code;
};

const DemoProviderNumber kProviderNumbers[] = {{"anna", "SE-4711-01-17"}, {"mads", "DK-0815-01"}};

struct DemoRelative {
    const char* patientCodeNumber;
    // Must be a name of the relative type list, since TermOfList compares the exact text. A name
    // that isn't there would leave the relative without a type.
    const char* relativeType;
    // Stored with the relative and independent of the custodian flag of the type: the fourth row
    // below is a "Mother" with false, although that term is flagged as custodian in kTermLists.
    bool custodian;
    const char* name;
    QDate birthDate;
    const char* mobilePhone;
};

const DemoRelative kRelatives[] = {
    {"201509014419", "Mother", true, "Lindqvist, Anna-Karin", {1984, 6, 2}, "070-555 01 23"},
    {"201509014419", "Father", true, "Lindqvist, Per", {1982, 1, 19}, "070-555 04 56"},
    {"0503721961", "Spouse", false, "Kjærgaard, Mette", {1974, 11, 8}, "20 55 01 23"},
    {"11089012757", "Mother", false, "Bērziņa, Inese", {1963, 4, 17}, "29 456 789"},
    {"11089012757", "Child", false, "Bērziņa, Elza", {2019, 6, 3}, ""},
};

// Name, address, zip code and city are written into the employment row beside the employer's id,
// so the row carries its own copy of them.
struct DemoEmployment {
    const char* patientCodeNumber;
    int employerId; // in the address register
    const char* name;
    const char* address1;
    const char* zipCode;
    const char* city;
    const char* profession;
    QDate hiredFrom;
};

const DemoEmployment kEmployments[] = {
    {"0503721961", 1, "Aarhus Havn", "Mindet 2", "8000", "Aarhus C", "Havnefoged", {2005, 8, 1}},
    {"11089012757", 2, "SIA Daugavas grāmatvedība", "Krasta iela 52", "LV-1003", "Rīga", "Grāmatvede", {2016, 3, 1}},
};

struct DemoOtherAddress {
    const char* patientCodeNumber;
    // Use a type other than 0, as the entries below do with 2 and 1. Type 0 is the domicile, which
    // AddDomicileAddresses has copied from the patients row by then, so an entry of that type
    // would find the row taken and be dropped.
    int addressType;
    const char* address1;
    const char* zipCode;
    const char* city;
    const char* country;
};

const DemoOtherAddress kOtherAddresses[] = {{"0503721961", 2, "Sommerhusvej 1", "9990", "Skagen", "Danmark"},
                                            {"11089012757", 1, "Krasta iela 52", "LV-1003", "Rīga", "Latvija"}};

// The patient is found by the current number, because the former one is no longer in the patients
// row. In the entry below the two differ in the day of birth: 12 became 72, as a Swedish
// coordination number adds 60 to the day.
struct DemoFormerCodeNumber {
    const char* currentCodeNumber;
    const char* formerCodeNumber;
    const char* type;
    QDate taken;
};

// A coordination number, replaced by the personal identity number.
const DemoFormerCodeNumber kFormerCodeNumbers[] = {{"194803122383", "194803722380", "C", {2019, 5, 2}}};

// The master is the registration the double points to. The double gets no code number of its own,
// so a later run recognises it by its master and its name.
struct DemoDoubleRegistration {
    const char* masterCodeNumber;
    const char* name;
    QDate birthDate;
    const char* sex;
};

// The same person registered once more by the birth date alone, with the name misspelt.
const DemoDoubleRegistration kDoubleRegistrations[] = {{"0503721961", "Kjaergaard, Soren", {1972, 3, 5}, "M"}};

// What the patient card's personal and contact pages, the family doctor and the comment show.
struct DemoPatientDetails {
    const char* codeNumber;
    const char* homePhone;
    const char* mobilePhone;
    const char* email;
    const char* workPhone;
    const char* birthPlace;
    // This name and the other term names below must stand in their term lists, which AddTermLists
    // fills first; they are resolved to ids when the row is written.
    const char* nationality;
    const char* maritalStatus;
    const char* language;
    // Resolved to users.user_id, and the unit name below to units.unit_id. Both are only looked
    // up, so the user and the unit have to exist beforehand.
    const char* familyDoctorLogin;
    const char* familyDoctorUnit;
    const char* familyDoctorStatus;
    QDate familyDoctorSince;
    // Give every entry a comment: AddPatientDetails takes a comment that isn't null as the sign
    // that the patient's details are already filled in.
    const char* comment;
};

const DemoPatientDetails kPatientDetails[] = {
    {"194803122383",
     "08-98 76 54",
     "070-123 45 67",
     "marta.oberg@example.se",
     "",
     "Uppsala",
     "Swedish",
     "Widowed",
     "Svenska",
     "anna",
     "Vårdcentralen Norrby",
     "Listed",
     {2012, 4, 1},
     "Hard of hearing on the left side: speak clearly and face her. Daughter accompanies her to visits."},
    {"201509014419",
     "08-98 12 34",
     "",
     "",
     "",
     "Stockholm",
     "Swedish",
     "Unmarried",
     "Svenska",
     "anna",
     "Vårdcentralen Norrby",
     "Listed",
     {2015, 9, 20},
     "Afraid of needles; the parents prefer morning appointments."},
    {"0503721961",
     "86 12 98 76",
     "20 45 67 89",
     "soren.kjaergaard@example.dk",
     "89 30 12 00",
     "Aarhus",
     "Danish",
     "Married",
     "Dansk",
     "mads",
     "Lægehuset Østerby",
     "Listed",
     {2008, 1, 15},
     "Works shifts at the harbour; call on the mobile phone after 16:00."},
    {"11089012757",
     "67 45 12 34",
     "29 123 456",
     "liga.berzina@example.lv",
     "",
     "Jelgava",
     "Latvian",
     "Unmarried",
     "Latviešu",
     "anna",
     "Rīgas ģimenes ārstu prakse",
     "Listing applied for",
     {2024, 2, 5},
     "Prefers consultations in English."},
};

// The codes are text because they can have leading zeros or letters, such as "0807600" and
// "LV006", which a number would lose.
struct DemoZipPlace {
    const char* zipCode;
    const char* city;
    const char* district;
    const char* state;
    const char* cityCode;
    const char* districtCode;
    const char* stateCode;
};

// A zip code isn't unique: LV-2167 appears twice with the same district and two cities, and both
// rows must be kept.
const DemoZipPlace kZipPlaces[] = {
    {"8200", "Aarhus N", "Aarhus Kommune", "Region Midtjylland", "8200", "751", "1082"},
    {"9990", "Skagen", "Frederikshavn Kommune", "Region Nordjylland", "9990", "813", "1081"},
    {"LV-2167", "Mārupe", "Mārupes novads", "Pierīga", "0807600", "0807", "LV006"},
    {"LV-2167", "Jaunmārupe", "Mārupes novads", "Pierīga", "0807610", "0807", "LV006"},
};

// The literals hold letters such as ø and ē, which take two bytes each in UTF-8. Decoding them as
// Latin-1 would store two wrong characters for each.
QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

// Gives the patient's id, or a null value when no patient has the number; callers test for null
// before they write. Only the current number in the patients row counts, not the former ones in
// patient_code_numbers.
QVariant PatientByCodeNumber(DemoWriter& writer, const char* codeNumber)
{
    return writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                       {{QStringLiteral("code"), Text(codeNumber)}});
}

// The patients the condition holds for (a constant of this file).
QList<qint64> PatientsWhere(Database& database, const QString& condition)
{
    // The ids are collected first, so the query has been read to its end before the caller's loop
    // starts to write to the same database.
    QList<qint64> patients;
    // The condition becomes part of the SQL text and isn't bound as a value, so never pass text
    // from outside. An OR in it needs no brackets as long as nothing is joined to it with AND.
    SqlQuery query(database, QStringLiteral("SELECT patient_id FROM patients WHERE %1 ORDER BY patient_id").arg(condition));
    query.Exec();
    while (query.Next())
        patients.append(query.Value(0).toLongLong());
    return patients;
}

void AddTermLists(DemoWriter& writer)
{
    for (const DemoTermList& list : kTermLists) {
        // Starts again for each list and is raised before use, so sort orders run from 1:
        // "Unmarried" gets 1 and "Separated" gets 6.
        int position = 0;
        for (const DemoListTerm& term : list.terms) {
            // One set of values serves all the statements below, each of which names only those it
            // needs. EnsureTerm supplies the id that both tables refer to.
            const QVariantHash entry = {{QStringLiteral("list"), list.listId},
                                        {QStringLiteral("term"), writer.EnsureTerm(Text(term.name))},
                                        {QStringLiteral("position"), ++position},
                                        {QStringLiteral("active"), term.active},
                                        {QStringLiteral("custodian"), term.custodian}};
            writer.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                          QStringLiteral(
                              "INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :position)"),
                          entry);
            // An active term that is no custodian gets no flags row, so a missing row stands for
            // exactly that. "Spouse" stops here, while "Separated" (inactive) and "Mother"
            // (custodian) go on to the insert.
            if (term.active && !term.custodian)
                continue;
            writer.Ensure(QStringLiteral("SELECT term_id FROM patient_term_flags WHERE list_id = :list AND term_id = :term"),
                          QStringLiteral("INSERT INTO patient_term_flags (list_id, term_id, active, custodian) "
                                         "VALUES (:list, :term, :active, :custodian)"),
                          entry);
        }
    }
}

// A term of the report area's code tables for the scope.
QVariant EnsureCodeTerm(DemoWriter& writer, const QString& scope, const QString& name, const QString& description)
{
    // Codes are typed as free text.
    const QVariantHash codeTerm = {{QStringLiteral("scope"), scope},
                                   {QStringLiteral("term"), writer.EnsureTerm(name, description, QStringLiteral("T"))}};
    // This row is what makes a term a code term, and it holds for one scope only: a term used for
    // both patients and persons needs a row for each.
    writer.Ensure(QStringLiteral("SELECT term_id FROM report_code_terms WHERE scope = :scope AND term_id = :term"),
                  QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES (:scope, :term)"), codeTerm);
    return codeTerm.value(QStringLiteral("term"));
}

// Stores one code per scope, owner and term. The scope is part of the key because the owner is a
// patient id in one scope and a user id in another, and the two can be the same number. The code
// itself isn't compared, so a code that was changed since the last run keeps its new value.
void EnsureCode(DemoWriter& writer, const QString& scope, const QVariant& ownerId, const QVariant& termId, const QString& code)
{
    writer.Ensure(
        QStringLiteral("SELECT code FROM report_code_values WHERE scope = :scope AND owner_id = :owner AND term_id = :term"),
        QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES (:scope, :owner, :term, :code)"),
        {{QStringLiteral("scope"), scope},
         {QStringLiteral("owner"), ownerId},
         {QStringLiteral("term"), termId},
         {QStringLiteral("code"), code}});
}

void AddPatientCodes(DemoWriter& writer)
{
    const QString scope = QStringLiteral("patient");
    // Goes before the codes, so that each term is made with its description and type. The loop
    // below names the term alone and relies on it being there.
    for (const DemoCodeTerm& term : kCodeTerms)
        EnsureCodeTerm(writer, scope, Text(term.name), Text(term.description));
    for (const DemoPatientCode& code : kPatientCodes) {
        const QVariant patientId = PatientByCodeNumber(writer, code.codeNumber);
        if (!patientId.isNull())
            EnsureCode(writer, scope, patientId, writer.EnsureTerm(Text(code.term)), Text(code.code));
    }
}

void AddProviderNumbers(DemoWriter& writer)
{
    const QString scope = QStringLiteral("person");
    // The term is entered even if none of the users exists; its id is then used for every provider
    // number.
    const QVariant termId = EnsureCodeTerm(writer, scope, kProviderNumberTerm,
                                           QStringLiteral("Provider number of a unit or a clinician"));
    for (const DemoProviderNumber& number : kProviderNumbers) {
        const QVariant userId = writer.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                                            {{QStringLiteral("login"), Text(number.loginName)}});
        if (!userId.isNull())
            EnsureCode(writer, scope, userId, termId, Text(number.code));
    }
}

// Looks a term up by name within one list and adds nothing. The join keeps out a term of that name
// that belongs only to other lists, and the result is null when the list has no such term.
QVariant TermOfList(DemoWriter& writer, int listId, const char* name)
{
    return writer.Find(QStringLiteral("SELECT t.term_id FROM term_list_entries e JOIN terms t ON t.term_id = e.term_id "
                                      "WHERE e.list_id = :list AND t.term_name = :name"),
                       {{QStringLiteral("list"), listId}, {QStringLiteral("name"), Text(name)}});
}

void AddRelatives(DemoWriter& writer)
{
    for (const DemoRelative& relative : kRelatives) {
        const QVariant patientId = PatientByCodeNumber(writer, relative.patientCodeNumber);
        if (patientId.isNull())
            continue;
        // A relative is recognised by patient and name. Phone, type and custody can be edited
        // without a later run touching them, but a renamed relative is added again under the old
        // name.
        writer.Ensure(QStringLiteral("SELECT relative_id FROM patient_relatives WHERE patient_id = :patient AND name = :name"),
                      QStringLiteral("INSERT INTO patient_relatives (patient_id, relative_type_id, custodian, name, birth_date, "
                                     "mobile_phone) VALUES (:patient, :type, :custodian, :name, :birth, :mobile)"),
                      {{QStringLiteral("patient"), patientId},
                       {QStringLiteral("type"), TermOfList(writer, kRelativeTypeTermList, relative.relativeType)},
                       {QStringLiteral("custodian"), relative.custodian},
                       {QStringLiteral("name"), Text(relative.name)},
                       {QStringLiteral("birth"), relative.birthDate.startOfDay()},
                       {QStringLiteral("mobile"), Text(relative.mobilePhone)}});
    }
}

// Each demo employment is stored as the patient's main employer, so kEmployments should hold at
// most one entry per patient.
void AddEmployments(DemoWriter& writer)
{
    for (const DemoEmployment& employment : kEmployments) {
        const QVariant patientId = PatientByCodeNumber(writer, employment.patientCodeNumber);
        if (patientId.isNull())
            continue;
        // Recognised by patient and employer id, not by name: an employment whose copied name or
        // address was edited is still found and left alone.
        writer.Ensure(QStringLiteral(
                          "SELECT employment_id FROM patient_employers WHERE patient_id = :patient AND employer_id = :employer"),
                      QStringLiteral("INSERT INTO patient_employers (patient_id, employer_id, main_employer, profession, "
                                     "hired_from, name, address1, zip_code, city) "
                                     "VALUES (:patient, :employer, TRUE, :profession, :from, :name, :address, :zip, :city)"),
                      {{QStringLiteral("patient"), patientId},
                       {QStringLiteral("employer"), employment.employerId},
                       {QStringLiteral("profession"), Text(employment.profession)},
                       {QStringLiteral("from"), employment.hiredFrom.startOfDay()},
                       {QStringLiteral("name"), Text(employment.name)},
                       {QStringLiteral("address"), Text(employment.address1)},
                       {QStringLiteral("zip"), Text(employment.zipCode)},
                       {QStringLiteral("city"), Text(employment.city)}});
    }
}

// The address of every patient that has one becomes its domicile address row.
void AddDomicileAddresses(DemoWriter& writer, Database& database)
{
    // One filled column is enough: a patient with only a city gets a domicile row too. Columns
    // that are null count as empty here, since a comparison with null doesn't select the row.
    for (const qint64 patientId : PatientsWhere(database, QStringLiteral("address1 <> '' OR zip_code <> '' OR city <> ''"))) {
        // Copies the columns inside the database from the patients row, so the domicile row starts
        // out equal to it, as SaveAddresses keeps the two later. A patient who already has a row
        // of type 0 keeps it unchanged.
        writer.Ensure(QStringLiteral("SELECT address_id FROM patient_addresses WHERE patient_id = :patient AND address_type = 0"),
                      QStringLiteral("INSERT INTO patient_addresses (patient_id, address_type, active, domiciled, address1, "
                                     "address2, zip_code, city, country) "
                                     "SELECT patient_id, 0, TRUE, TRUE, address1, address2, zip_code, city, country "
                                     "FROM patients WHERE patient_id = :patient"),
                      {{QStringLiteral("patient"), patientId}});
    }
}

void AddOtherAddresses(DemoWriter& writer)
{
    for (const DemoOtherAddress& address : kOtherAddresses) {
        const QVariant patientId = PatientByCodeNumber(writer, address.patientCodeNumber);
        if (patientId.isNull())
            continue;
        // The type is part of the test, so the domicile row doesn't stand in the way. It also
        // means one row per patient and type: a second entry of the same type for a patient would
        // be passed over.
        writer.Ensure(QStringLiteral(
                          "SELECT address_id FROM patient_addresses WHERE patient_id = :patient AND address_type = :type"),
                      QStringLiteral("INSERT INTO patient_addresses (patient_id, address_type, active, address1, zip_code, "
                                     "city, country) VALUES (:patient, :type, TRUE, :address, :zip, :city, :country)"),
                      {{QStringLiteral("patient"), patientId},
                       {QStringLiteral("type"), address.addressType},
                       {QStringLiteral("address"), Text(address.address1)},
                       {QStringLiteral("zip"), Text(address.zipCode)},
                       {QStringLiteral("city"), Text(address.city)},
                       {QStringLiteral("country"), Text(address.country)}});
    }
}

// Shared by both loops of AddCodeNumberHistory. It asks for the number together with the patient,
// so the same number in another patient's history doesn't count as present.
const auto kSelectCodeNumber = QStringLiteral(
    "SELECT code_number FROM patient_code_numbers WHERE patient_id = :patient AND code_number = :code");

// Builds the history in two passes: the former numbers from the array, then the current number of
// every patient that has one. The patient of kFormerCodeNumbers thus ends up with two rows, the
// old number dated 2019-05-02 and the current one dated as the patients row.
void AddCodeNumberHistory(DemoWriter& writer, Database& database)
{
    for (const DemoFormerCodeNumber& former : kFormerCodeNumbers) {
        const QVariant patientId = PatientByCodeNumber(writer, former.currentCodeNumber);
        if (patientId.isNull())
            continue;
        writer.Ensure(kSelectCodeNumber,
                      QStringLiteral("INSERT INTO patient_code_numbers (patient_id, code_number, code_number_type, created) "
                                     "VALUES (:patient, :code, :type, :created)"),
                      {{QStringLiteral("patient"), patientId},
                       {QStringLiteral("code"), Text(former.formerCodeNumber)},
                       {QStringLiteral("type"), Text(former.type)},
                       {QStringLiteral("created"), former.taken.startOfDay()}});
    }
    // Both conditions must hold: a patient of type B is left out even with a number in the row,
    // and so is one whose number or type is null.
    for (const qint64 patientId : PatientsWhere(database, QStringLiteral("code_number <> '' AND code_number_type <> 'B'"))) {
        // The number is fetched only for the test in kSelectCodeNumber; the insert below reads it
        // from the patients row itself, along with its type and date.
        const QVariantHash current = {{QStringLiteral("patient"), patientId},
                                      {QStringLiteral("code"), writer.Find(QStringLiteral("SELECT code_number FROM patients "
                                                                                          "WHERE patient_id = :patient"),
                                                                           {{QStringLiteral("patient"), patientId}})}};
        writer.Ensure(kSelectCodeNumber,
                      QStringLiteral("INSERT INTO patient_code_numbers (patient_id, code_number, code_number_type, created) "
                                     "SELECT patient_id, code_number, code_number_type, created FROM patients "
                                     "WHERE patient_id = :patient"),
                      current);
    }
}

// Adds a patient row of its own that points to the master through double_reg_master_id. It is the
// one step that creates patients, and it does nothing when the master is missing.
void AddDoubleRegistrations(DemoWriter& writer)
{
    for (const DemoDoubleRegistration& twice : kDoubleRegistrations) {
        const QVariant masterId = PatientByCodeNumber(writer, twice.masterCodeNumber);
        if (masterId.isNull())
            continue;
        // The keys are made from the misspelt name, not the master's, so they match the name
        // stored in the same row.
        const PatientNameKey key = NameKeyOf(Text(twice.name));
        // The code number can't serve as the test, since the row gets kNoCodeNumber, a constant
        // that isn't special to this patient.
        writer.Ensure(QStringLiteral("SELECT patient_id FROM patients WHERE double_reg_master_id = :master AND name = :name"),
                      QStringLiteral("INSERT INTO patients (code_number, code_number_type, birth_date, name, sex, "
                                     "double_registered, double_reg_master_id, created, family_key, given_key) "
                                     "VALUES (:code, :type, :birth, :name, :sex, TRUE, :master, :created, :family, :given)"),
                      {{QStringLiteral("code"), QString(kNoCodeNumber)},
                       {QStringLiteral("type"), QString(kBirthDateOnlyType)},
                       {QStringLiteral("birth"), twice.birthDate.startOfDay()},
                       {QStringLiteral("name"), Text(twice.name)},
                       {QStringLiteral("sex"), Text(twice.sex)},
                       {QStringLiteral("master"), masterId},
                       {QStringLiteral("created"), Now()},
                       {QStringLiteral("family"), key.family},
                       {QStringLiteral("given"), key.given}});
    }
}

// The select must have :name as its only parameter and give the id in its first column.
QVariant IdByName(DemoWriter& writer, const QString& select, const char* name)
{
    return writer.Find(select, {{QStringLiteral("name"), Text(name)}});
}

// Fills the details of the patients whose card has none yet.
void AddPatientDetails(DemoWriter& writer)
{
    for (const DemoPatientDetails& details : kPatientDetails) {
        const QVariant patientId = PatientByCodeNumber(writer, details.codeNumber);
        if (patientId.isNull())
            continue;
        // The second statement is an update, as the patient row exists by now. The test looks at
        // the comment alone: a patient with any comment keeps all other fields as they are, even
        // empty ones, so details typed in by a user aren't overwritten.
        writer.Ensure(
            QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :patient AND comment IS NOT NULL"),
            QStringLiteral("UPDATE patients SET home_phone = :home, mobile_phone = :mobile, email = :email, "
                           "work_phone = :work, birth_place = :birthPlace, nationality_id = :nationality, "
                           "marital_status_id = :marital, language_id = :language, fd_user_id = :doctor, "
                           "fd_unit_id = :unit, fd_status = :status, fd_changed = :since, comment = :comment "
                           "WHERE patient_id = :patient"),
            {{QStringLiteral("patient"), patientId},
             {QStringLiteral("home"), Text(details.homePhone)},
             {QStringLiteral("mobile"), Text(details.mobilePhone)},
             {QStringLiteral("email"), Text(details.email)},
             {QStringLiteral("work"), Text(details.workPhone)},
             {QStringLiteral("birthPlace"), Text(details.birthPlace)},
             {QStringLiteral("nationality"), TermOfList(writer, kNationalityTermList, details.nationality)},
             {QStringLiteral("marital"), TermOfList(writer, kMaritalStatusTermList, details.maritalStatus)},
             {QStringLiteral("language"), TermOfList(writer, kLanguageTermList, details.language)},
             {QStringLiteral("doctor"),
              IdByName(writer, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"), details.familyDoctorLogin)},
             {QStringLiteral("unit"),
              IdByName(writer, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"), details.familyDoctorUnit)},
             {QStringLiteral("status"), TermOfList(writer, kFamilyDoctorStatusTermList, details.familyDoctorStatus)},
             {QStringLiteral("since"), details.familyDoctorSince.startOfDay()},
             {QStringLiteral("comment"), Text(details.comment)}});
    }
}

// A drawn portrait for each demo patient that has one in the resources.
void AddPatientPhotos(DemoWriter& writer)
{
    for (const DemoPatientDetails& details : kPatientDetails) {
        const QVariant patientId = PatientByCodeNumber(writer, details.codeNumber);
        // The code number is the file name, so a new portrait must be named after its patient and
        // the patient must have an entry in kPatientDetails.
        QFile photo(QStringLiteral(":/patientdemo/%1.jpg").arg(Text(details.codeNumber)));
        // A missing picture isn't an error; the patient just stays without one. When the patient
        // is missing, the file isn't opened at all.
        if (patientId.isNull() || !photo.open(QIODevice::ReadOnly))
            continue;
        // One photo per patient: a photo already stored is kept, even if the picture in the
        // resources is another one.
        writer.Ensure(QStringLiteral("SELECT PatientID FROM patient_photos WHERE PatientID = :patient"),
                      QStringLiteral("INSERT INTO patient_photos (PatientID, Photo) VALUES (:patient, :photo)"),
                      {{QStringLiteral("patient"), patientId}, {QStringLiteral("photo"), photo.readAll()}});
    }
}

void AddZipPlaces(DemoWriter& writer)
{
    for (const DemoZipPlace& place : kZipPlaces) {
        // City and district belong to the test because of zip codes with several places. With the
        // zip code alone, "Mārupe" would be added and "Jaunmārupe" then taken for present.
        writer.Ensure(
            QStringLiteral("SELECT zip_code FROM zip_codes WHERE zip_code = :zip AND city = :city AND district = :district"),
            QStringLiteral("INSERT INTO zip_codes (zip_code, city, district, state, city_code, district_code, state_code) "
                           "VALUES (:zip, :city, :district, :state, :cityCode, :districtCode, :stateCode)"),
            {{QStringLiteral("zip"), Text(place.zipCode)},
             {QStringLiteral("city"), Text(place.city)},
             {QStringLiteral("district"), Text(place.district)},
             {QStringLiteral("state"), Text(place.state)},
             {QStringLiteral("cityCode"), Text(place.cityCode)},
             {QStringLiteral("districtCode"), Text(place.districtCode)},
             {QStringLiteral("stateCode"), Text(place.stateCode)}});
    }
}

} // namespace

// Can be run again on a filled database. A new step belongs after the steps whose rows it looks
// up.
int AddPatientDemoData(Database& database)
{
    DemoWriter writer(database);
    // Must run before AddRelatives and AddPatientDetails, which find relative types,
    // nationalities, languages and the like through TermOfList and would otherwise store no id for
    // them.
    AddTermLists(writer);
    AddPatientCodes(writer);
    AddProviderNumbers(writer);
    AddRelatives(writer);
    AddEmployments(writer);
    AddDoubleRegistrations(writer);
    AddDomicileAddresses(writer, database);
    AddOtherAddresses(writer);
    AddCodeNumberHistory(writer, database);
    AddZipPlaces(writer);
    AddPatientDetails(writer);
    AddPatientPhotos(writer);
    // Runs after the steps that can add patients. It works on the database and not through the
    // writer, so the keys it stores aren't part of the count returned.
    StoreMissingPatientNameKeys(database);
    // Covers all the steps above, because they share the one writer.
    return writer.Added();
}

} // namespace qor
