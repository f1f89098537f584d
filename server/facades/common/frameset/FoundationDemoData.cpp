/*
 * Fills a database with the demo patients, code number types, zip codes, unit addresses, permitted
 * modules, terms and frameset setting. The constant tables hold the content, and one Add function
 * per kind turns them into rows through a shared DemoWriter, pairing a lookup by key with the
 * insert for the same row. Units and journal types are not created here but found by name, so they
 * have to exist before AddFoundationDemoData runs. The writer keeps the count that is returned at
 * the end.
 */
#include "FoundationDemoData.h"

#include "Clock.h"
#include "DemoData.h"
#include "DemoWriter.h"
#include "CodeNumberDefinitions.h"
#include "DemoNoteModule.h"
#include "Zlib.h"

#include <QDate>
#include <QVariantHash>

namespace qor {

namespace {

// Texts are UTF-8 literals and have to be read with fromUtf8, or names such as Öberg would be
// garbled.
struct DemoPatient {
    const char* codeNumber;
    const char* codeNumberType;
    // Stored beside the code number, not derived from it, so the two must be kept in step by hand:
    // 194803122383 goes with 12 March 1948, and 0503721961 with 5 March 1972.
    QDate birthDate;
    const char* name;
    const char* sex;
    const char* address1;
    const char* zipCode;
    const char* city;
    const char* country;
};

const DemoPatient kPatients[] = {
    {"194803122383", "C", {1948, 3, 12}, "Öberg, Märta Åsa", "F", "Storgatan 4", "172 31", "Sundbyberg", "Sverige"},
    {"201509014419", "C", {2015, 9, 1}, "Lindqvist, Björn", "M", "Ängsvägen 12", "172 31", "Sundbyberg", "Sverige"},
    {"0503721961", "C", {1972, 3, 5}, "Kjærgaard, Søren", "M", "Østergade 7", "8000", "Aarhus C", "Danmark"},
    {"11089012757", "C", {1990, 8, 11}, "Bērziņa, Līga", "F", "Brīvības iela 21", "LV-1010", "Rīga", "Latvija"},
};

struct DemoZipCode {
    const char* zipCode;
    const char* city;
};

// Has one entry for each zip code used by the demo patients and units; 172 31 occurs in several
// addresses but is listed once.
const DemoZipCode kZipCodes[] = {{"172 31", "Sundbyberg"}, {"8000", "Aarhus C"}, {"LV-1010", "Rīga"}};

struct DemoUnitAddress {
    // Has to equal the name in the units table exactly, because the address is attached by looking
    // that name up.
    const char* unit;
    const char* address1;
    const char* zipCode;
    const char* city;
    const char* phoneNumber;
    const char* eid;
};

const DemoUnitAddress kUnitAddresses[] = {
    {"Vårdcentralen Norrby", "Norrbyvägen 2", "172 31", "Sundbyberg", "08-123 45 60", "7350000000017"},
    {"Lægehuset Østerby", "Østerbyvej 30", "8000", "Aarhus C", "86 12 34 56", ""},
    {"Rīgas ģimenes ārstu prakse", "Brīvības iela 21", "LV-1010", "Rīga", "67 123 456", ""},
};

// A term and its values; the value terms are terms of their own.
struct DemoTerm {
    const char* name;
    const char* description;
    const char* inputType;
    const char* unit;
    QList<const char*> values;
};

// The order here becomes the sort order in the term list and the term group, from Blood pressure
// at 1 to Follow-up at 10. An entry put in the middle moves the positions of those after it.
const DemoTerm kTerms[] = {
    {"Blood pressure", "Systolic over diastolic", "T", "mmHg", {}},
    {"Smoking", "Tobacco use", "S", "", {"Never smoked", "Former smoker", "Smoker"}},
    {"Body weight", "Weight without shoes", "N", "kg", {}},
    {"Reason for visit", "Why the patient came", "T", "", {}},
    {"Status", "Findings at examination", "", "", {}},
    {"Temperature", "Body temperature", "N", "°C", {}},
    {"Allergy", "Known allergies", "M", "", {"Penicillin", "Pollen", "Nuts"}},
    {"Assessment", "The clinician's assessment", "T", "", {}},
    {"Plan", "Treatment and follow-up", "T", "", {}},
    {"Follow-up", "Date of the next visit", "D", "", {}},
};

// Only memberships in this list and this group are written here; the list and the group themselves
// are not added by this code.
constexpr int kDemoTermListId = 1;
constexpr int kDemoTermGroupId = 1;

// The journal modules each demo journal type permits, by module id.
struct DemoJournalTypeModules {
    // Matched against the name in journal_types, so a renamed journal type silently gets no
    // modules.
    const char* journalType;
    QList<int> moduleIds;
};

// The journal modules of general care that every edition has.
const QList<int> kGeneralCareModules = {
    2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24, 26, 30, 31, kDemoNoteModuleID};

// Each unit's general casebook offers its edition's modules: the Swedish prescriptions, sick-leave
// certificates and aids with the international prescriptions, the Danish prescriptions, the
// Latvian sick-leave certificates and talons.
const DemoJournalTypeModules kJournalTypeModules[] = {
    {kSwedishGeneralCasebook, kGeneralCareModules + QList<int>{1, 14, 16, 28}},
    {kDanishGeneralCasebook, kGeneralCareModules + QList<int>{27}},
    {kLatvianGeneralCasebook, kGeneralCareModules + QList<int>{29, 130}},
    {"Child health", {2, 3, 5, 6, 8, 9, 11, 13, 15, 18, 22, 24, 25, 26, 30, kDemoNoteModuleID}},
    {"School health", {2, 3, 5, 6, 8, 9, 13, 15, 18, 19, 22, 23, 30, kDemoNoteModuleID}},
};

const auto kFramesetSettingName = QStringLiteral("Frameset");
// No web help address: an outside service is configured by the clinic, off by default.
const auto kFramesetSetting = QStringLiteral("ShowPhoto=1\n");

void AddPatients(DemoWriter& writer)
{
    // The lookup uses the code number alone, so two entries with the same code number would count
    // as one patient. The birth date is bound as a date-time, the start of that day in local time.
    for (const DemoPatient& patient : kPatients) {
        writer.Ensure(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                      QStringLiteral("INSERT INTO patients (code_number, code_number_type, birth_date, name, sex, address1, "
                                     "zip_code, city, country, created) "
                                     "VALUES (:code, :type, :birth, :name, :sex, :address, :zip, :city, :country, :created)"),
                      {{QStringLiteral("code"), QString::fromUtf8(patient.codeNumber)},
                       {QStringLiteral("type"), QString::fromUtf8(patient.codeNumberType)},
                       {QStringLiteral("birth"), patient.birthDate.startOfDay()},
                       {QStringLiteral("name"), QString::fromUtf8(patient.name)},
                       {QStringLiteral("sex"), QString::fromUtf8(patient.sex)},
                       {QStringLiteral("address"), QString::fromUtf8(patient.address1)},
                       {QStringLiteral("zip"), QString::fromUtf8(patient.zipCode)},
                       {QStringLiteral("city"), QString::fromUtf8(patient.city)},
                       {QStringLiteral("country"), QString::fromUtf8(patient.country)},
                       {QStringLiteral("created"), Now()}});
    }
}

void AddCodeNumberTypes(DemoWriter& writer)
{
    // The name is read as Latin-1 but the definition as UTF-8, so a name with characters outside
    // Latin-1 would be stored garbled.
    for (const CodeNumberDefinitionText& type : kDemoCodeNumberDefinitions) {
        writer.Ensure(QStringLiteral("SELECT name FROM code_number_types WHERE name = :name"),
                      QStringLiteral("INSERT INTO code_number_types (name, search_only, definition) "
                                     "VALUES (:name, :searchOnly, :definition)"),
                      {{QStringLiteral("name"), QString::fromLatin1(type.name)},
                       {QStringLiteral("searchOnly"), false},
                       {QStringLiteral("definition"), QString::fromUtf8(type.definition)}});
    }
}

void AddZipCodes(DemoWriter& writer)
{
    for (const DemoZipCode& zip : kZipCodes) {
        writer.Ensure(QStringLiteral("SELECT zip_code FROM zip_codes WHERE zip_code = :zip"),
                      QStringLiteral("INSERT INTO zip_codes (zip_code, city) VALUES (:zip, :city)"),
                      {{QStringLiteral("zip"), QString::fromUtf8(zip.zipCode)},
                       {QStringLiteral("city"), QString::fromUtf8(zip.city)}});
    }
}

void AddUnitAddresses(DemoWriter& writer)
{
    for (const DemoUnitAddress& address : kUnitAddresses) {
        const QVariant unitId = writer.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                            {{QStringLiteral("name"), QString::fromUtf8(address.unit)}});
        // A unit that is not in the database is passed over without an error, so the demo data can
        // also be added where only some of the units exist.
        if (unitId.isNull())
            continue;
        // The lookup asks for the unit and not for the address text, so a unit that already has
        // some address is recognised as having one.
        writer.Ensure(QStringLiteral("SELECT unit_id FROM unit_addresses WHERE unit_id = :unit"),
                      QStringLiteral("INSERT INTO unit_addresses (unit_id, address1, zip_code, city, phone_number, eid) "
                                     "VALUES (:unit, :address, :zip, :city, :phone, :eid)"),
                      {{QStringLiteral("unit"), unitId},
                       {QStringLiteral("address"), QString::fromUtf8(address.address1)},
                       {QStringLiteral("zip"), QString::fromUtf8(address.zipCode)},
                       {QStringLiteral("city"), QString::fromUtf8(address.city)},
                       {QStringLiteral("phone"), QString::fromUtf8(address.phoneNumber)},
                       {QStringLiteral("eid"), QString::fromUtf8(address.eid)}});
    }
}

void AddJournalTypeModules(DemoWriter& writer)
{
    for (const DemoJournalTypeModules& permitted : kJournalTypeModules) {
        const QVariant typeId = writer.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"),
                                            {{QStringLiteral("name"), QString::fromUtf8(permitted.journalType)}});
        if (typeId.isNull())
            continue;
        // Each pair of journal type and module is looked up on its own, so a module added to a
        // list later is found missing even when the type's other modules are in place. "School
        // health" comes to fourteen pairs.
        for (int moduleId : permitted.moduleIds) {
            writer.Ensure(QStringLiteral("SELECT module_id FROM journal_type_modules WHERE journal_type_id = :type "
                                         "AND module_id = :module"),
                          QStringLiteral("INSERT INTO journal_type_modules (journal_type_id, module_id) VALUES (:type, :module)"),
                          {{QStringLiteral("type"), typeId}, {QStringLiteral("module"), moduleId}});
        }
    }
}

void AddTerms(DemoWriter& writer)
{
    int position = 0;
    for (const DemoTerm& term : kTerms) {
        const QVariant termId = writer.EnsureTerm(QString::fromUtf8(term.name), QString::fromUtf8(term.description),
                                                  QString::fromUtf8(term.inputType), QString::fromUtf8(term.unit));
        // Counted for each term, whether or not its rows are already there, so a term's position
        // depends only on its place in kTerms.
        ++position;
        // One set of bindings serves both the list and the group statements, which is why it holds
        // the ids of both and the two sort orders agree.
        const QVariantHash member = {{QStringLiteral("term"), termId},
                                     {QStringLiteral("position"), position},
                                     {QStringLiteral("list"), kDemoTermListId},
                                     {QStringLiteral("group"), kDemoTermGroupId}};
        writer.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                      QStringLiteral(
                          "INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :position)"),
                      member);
        writer.Ensure(QStringLiteral("SELECT term_id FROM term_group_members WHERE group_id = :group AND term_id = :term"),
                      QStringLiteral(
                          "INSERT INTO term_group_members (group_id, term_id, sort_order) VALUES (:group, :term, :position)"),
                      member);
        int valuePosition = 0;
        for (const char* value : term.values) {
            // A value has to exist as a term before term_values can refer to its id. Its position
            // starts again at 1 for each parent term: under Smoking, "Never smoked" gets 1,
            // "Former smoker" 2 and "Smoker" 3.
            const QVariant valueId = writer.EnsureTerm(QString::fromUtf8(value), {}, QStringLiteral("V"));
            writer.Ensure(
                QStringLiteral("SELECT value_term_id FROM term_values WHERE term_id = :term AND value_term_id = :value"),
                QStringLiteral("INSERT INTO term_values (term_id, value_term_id, sort_order) VALUES (:term, :value, :position)"),
                {{QStringLiteral("term"), termId},
                 {QStringLiteral("value"), valueId},
                 {QStringLiteral("position"), ++valuePosition}});
        }
    }
}

void AddFramesetSetting(DemoWriter& writer)
{
    // The setting column receives zlib-compressed UTF-8 and not plain text, so whatever reads or
    // edits the value must decompress it first and compress it again.
    writer.Ensure(QStringLiteral("SELECT name FROM system_settings WHERE name = :name"),
                  QStringLiteral("INSERT INTO system_settings (name, setting) VALUES (:name, :setting)"),
                  {{QStringLiteral("name"), kFramesetSettingName},
                   {QStringLiteral("setting"), ZlibCompress(kFramesetSetting.toUtf8())}});
}

} // namespace

int AddFoundationDemoData(Database& database)
{
    // The same writer goes through all the steps, so that Added covers them together. No
    // transaction is opened here.
    DemoWriter writer(database);
    AddPatients(writer);
    AddCodeNumberTypes(writer);
    AddZipCodes(writer);
    AddUnitAddresses(writer);
    AddJournalTypeModules(writer);
    AddTerms(writer);
    AddFramesetSetting(writer);
    return writer.Added();
}

} // namespace qor
