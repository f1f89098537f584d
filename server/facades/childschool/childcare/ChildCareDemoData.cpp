/*
 * Fills a database with child care demo data: a centre with its unit and responsible users, a care
 * place, a school, and registrations, admissions and cares for up to three children. Every row
 * goes through a DemoWriter as a lookup paired with an insert, so running again adds no copies.
 * Ids flow downwards: addresses and patients first, then the records that refer to them. The unit
 * and the users anna and admin must exist already, or nothing is written.
 */
#include "ChildCareDemoData.h"

#include "ChildCareRecords.h"
#include "Clock.h"
#include "DemoWriter.h"
#include "PatientNameKey.h"

#include <QDate>
#include <QStringList>
#include <QVariantHash>

namespace qor {

namespace {

const auto kUnitName = QStringLiteral("Vårdcentralen Norrby");
const auto kCentreName = QStringLiteral("BVC Norrby");
const auto kCarePlaceName = QStringLiteral("Förskolan Solrosen");
const auto kSchoolName = QStringLiteral("Norrby skola");
// Looked up, never created here; without this patient the third set of records is left out.
const auto kBjornCodeNumber = QStringLiteral("201509014419");

struct DemoChild {
    const char* codeNumber;
    QDate birthDate;
    const char* name;
    const char* sex;
};

// In both rows the code number begins with the birth date, 20210412 for 12 April 2021, so the two
// must change together. Names are written family name first.
const DemoChild kChildren[] = {
    {"202104122383", {2021, 4, 12}, "Lindqvist, Elsa", "F"},
    {"202211032392", {2022, 11, 3}, "Nilsson, Theo", "M"},
};

// The select must call its parameter :name. The result is null when no row matches, which the
// caller tests before using the ids.
QVariant Id(DemoWriter& rows, const QString& select, const QString& name)
{
    return rows.Find(select, {{QStringLiteral("name"), name}});
}

// Gives the id of the address with this name. The name alone identifies it: an address found under
// it is used with whatever street and zip code it has.
QVariant EnsureAddress(DemoWriter& rows, const QString& name, const char* address1, const char* zipCode)
{
    return rows.Ensure(QStringLiteral("SELECT address_id FROM addresses WHERE name = :name"),
                       QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city, active) "
                                      "VALUES (:name, :address1, :zip, :city, TRUE)"),
                       {{QStringLiteral("name"), name},
                        {QStringLiteral("address1"), QString::fromUtf8(address1)},
                        {QStringLiteral("zip"), QString::fromUtf8(zipCode)},
                        {QStringLiteral("city"), QStringLiteral("Malmö")}});
}

// Gives an address its role by a row in that role's table. The table name is put into the SQL
// text, since a name cannot be bound as a parameter, so it must come from a constant in the code.
void Mark(DemoWriter& rows, const QString& table, const QVariant& addressId)
{
    rows.Ensure(QStringLiteral("SELECT address_id FROM %1 WHERE address_id = :address").arg(table),
                QStringLiteral("INSERT INTO %1 (address_id, active) VALUES (:address, TRUE)").arg(table),
                {{QStringLiteral("address"), addressId}});
}

// Finds the patient by code number or creates it. The name keys are stored beside the name, so
// they must be computed from the very name that is inserted.
QVariant EnsureChild(DemoWriter& rows, const DemoChild& child)
{
    const QString name = QString::fromUtf8(child.name);
    const PatientNameKey key = NameKeyOf(name);
    return rows.Ensure(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                       QStringLiteral("INSERT INTO patients (code_number, code_number_type, birth_date, name, sex, address1, "
                                      "zip_code, city, country, created, family_key, given_key) "
                                      "VALUES (:code, 'C', :birth, :name, :sex, 'Ängsvägen 14', '172 31', 'Sundbyberg', "
                                      "'Sverige', :created, :family, :given)"),
                       {{QStringLiteral("code"), QString::fromLatin1(child.codeNumber)},
                        {QStringLiteral("birth"), child.birthDate.startOfDay()},
                        {QStringLiteral("name"), name},
                        {QStringLiteral("sex"), QString::fromLatin1(child.sex)},
                        {QStringLiteral("created"), Now()},
                        {QStringLiteral("family"), key.family},
                        {QStringLiteral("given"), key.given}});
}

// One version of a record with a fixed key; the columns by name, dates as days.
void AddRecord(DemoWriter& rows, const QString& table, const char* itemId, QVariantHash columns)
{
    // columns is a copy, so these three can be added without touching the caller's. The fixed
    // item_id is what the lookup below goes by: under a changed key, the next run would add the
    // record a second time.
    columns.insert(QStringLiteral("item_id"), QString::fromLatin1(itemId));
    columns.insert(QStringLiteral("version"), 1);
    columns.insert(QStringLiteral("created"), Now());
    // Names and parameters come from one list, so each value lands in its own column; sorting
    // gives the same SQL whatever the hash order. For patient_id and comment the list becomes
    // comment, created, item_id, patient_id, version.
    QStringList names = columns.keys();
    names.sort();
    QStringList parameters;
    for (const QString& name : names)
        parameters << QLatin1Char(':') + name;
    // Columns the caller did not pass are not named in the INSERT, so the table's defaults or null
    // apply to them.
    rows.Ensure(QStringLiteral("SELECT item_id FROM %1 WHERE item_id = :item_id").arg(table),
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, names.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))),
                columns);
}

QVariant Day(const QDate& day)
{
    return StoredDay(day);
}

} // namespace

int AddChildCareDemoData(Database& database)
{
    DemoWriter rows(database);
    const QVariant unitId = Id(rows, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"), kUnitName);
    const QVariant anna = Id(rows, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"), QStringLiteral("anna"));
    const QVariant admin = Id(rows, QStringLiteral("SELECT user_id FROM users WHERE login_name = :name"),
                              QStringLiteral("admin"));
    // Checked before the first insert, so a database lacking the unit or either user stays
    // untouched.
    if (unitId.isNull() || anna.isNull() || admin.isNull())
        return 0;

    const QVariant centre = EnsureAddress(rows, kCentreName, "Norrbyvägen 3", "21120");
    Mark(rows, QStringLiteral("childcare_centres"), centre);
    rows.Ensure(QStringLiteral("SELECT address_id FROM childcare_centre_units WHERE address_id = :address AND unit_id = :unit"),
                QStringLiteral("INSERT INTO childcare_centre_units (address_id, unit_id) VALUES (:address, :unit)"),
                {{QStringLiteral("address"), centre}, {QStringLiteral("unit"), unitId}});
    for (const QVariant& user : {anna, admin})
        rows.Ensure(QStringLiteral("SELECT user_id FROM childcare_responsibles WHERE address_id = :address AND user_id = :user"),
                    QStringLiteral(
                        "INSERT INTO childcare_responsibles (address_id, user_id, active) VALUES (:address, :user, TRUE)"),
                    {{QStringLiteral("address"), centre}, {QStringLiteral("user"), user}});
    const QVariant carePlace = EnsureAddress(rows, kCarePlaceName, "Blomstervägen 2", "21120");
    Mark(rows, QStringLiteral("childcare_care_places"), carePlace);
    const QVariant school = EnsureAddress(rows, kSchoolName, "Skolvägen 8", "21120");
    Mark(rows, QStringLiteral("childcare_schools"), school);

    const QDate today = Today();
    const QVariant elsa = EnsureChild(rows, kChildren[0]);
    const QVariant theo = EnsureChild(rows, kChildren[1]);
    const QString registrations = QStringLiteral("childcare_registrations");
    const QString admissions = QStringLiteral("childcare_admissions");
    const QString cares = QStringLiteral("childcare_cares");
    // The start is 14 days after birth: 12 April 2021 gives 26 April. No end_date is given, unlike
    // in Björn's registration below.
    AddRecord(rows, registrations, "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3A01}",
              {{QStringLiteral("patient_id"), elsa},
               {QStringLiteral("start_date"), Day(kChildren[0].birthDate.addDays(14))},
               {QStringLiteral("centre_id"), centre},
               {QStringLiteral("person_id"), anna},
               {QStringLiteral("comment"), QStringLiteral("Siblings at the centre too")}});
    AddRecord(rows, registrations, "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3A02}",
              {{QStringLiteral("patient_id"), theo},
               {QStringLiteral("start_date"), Day(kChildren[1].birthDate.addDays(10))},
               {QStringLiteral("centre_id"), centre},
               {QStringLiteral("comment"), QString()}});
    AddRecord(rows, admissions, "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3B01}",
              {{QStringLiteral("patient_id"), elsa},
               {QStringLiteral("start_date"), Day(kChildren[0].birthDate.addDays(14))},
               {QStringLiteral("neonatal_period_ua"), true},
               {QStringLiteral("neonatal_ward"), false},
               {QStringLiteral("oae_right_ua"), true},
               {QStringLiteral("oae_left_ua"), true},
               {QStringLiteral("child_in_order"), 2},
               {QStringLiteral("pku_date"), Day(kChildren[0].birthDate.addDays(3))},
               {QStringLiteral("comment"), QString()}});
    // Theo's admission leaves out columns that Elsa's fills, such as pku_date, so the data holds
    // both fuller and sparser records.
    AddRecord(rows, admissions, "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3B02}",
              {{QStringLiteral("patient_id"), theo},
               {QStringLiteral("start_date"), Day(kChildren[1].birthDate.addDays(10))},
               {QStringLiteral("neonatal_ward"), true},
               {QStringLiteral("child_in_order"), 1},
               {QStringLiteral("comment"), QStringLiteral("Born in week 35")}});
    // The starts of Elsa's and Theo's care are counted back from today, so they depend on the day
    // the rows are first added. addYears turns 29 February into 28 February when the target year
    // has none.
    AddRecord(rows, cares, "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3C01}",
              {{QStringLiteral("patient_id"), elsa},
               {QStringLiteral("start_date"), Day(today.addYears(-3))},
               {QStringLiteral("address_id"), carePlace},
               {QStringLiteral("comment"), QString()}});
    // Theo's care describes its place in text columns, with no address_id; Elsa's refers to the
    // care place made above.
    AddRecord(rows, cares, "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3C02}",
              {{QStringLiteral("patient_id"), theo},
               {QStringLiteral("start_date"), Day(today.addYears(-2))},
               {QStringLiteral("name"), QStringLiteral("Familjedaghemmet Lärkan")},
               {QStringLiteral("address1"), QStringLiteral("Lärkgatan 5")},
               {QStringLiteral("zip_code"), QStringLiteral("21121")},
               {QStringLiteral("city"), QStringLiteral("Malmö")},
               {QStringLiteral("phone_number"), QStringLiteral("040-12 34 56")},
               {QStringLiteral("comment"), QString()}});

    const QVariant bjorn = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                     {{QStringLiteral("code"), kBjornCodeNumber}});
    // Björn's records all have an end: registration and admission run from 15 September 2015 to 15
    // August 2021, the day before schoolStart, and his care ends that June.
    if (!bjorn.isNull()) {
        // Written out, not read from the patient found; it matches the first eight digits of
        // kBjornCodeNumber.
        const QDate born(2015, 9, 1);
        const QDate schoolStart(2021, 8, 16);
        AddRecord(rows, registrations, "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3A03}",
                  {{QStringLiteral("patient_id"), bjorn},
                   {QStringLiteral("start_date"), Day(born.addDays(14))},
                   {QStringLiteral("end_date"), Day(schoolStart.addDays(-1))},
                   {QStringLiteral("centre_id"), centre},
                   {QStringLiteral("person_id"), anna},
                   {QStringLiteral("comment"), QString()}});
        AddRecord(rows, admissions, "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3B03}",
                  {{QStringLiteral("patient_id"), bjorn},
                   {QStringLiteral("start_date"), Day(born.addDays(14))},
                   {QStringLiteral("end_date"), Day(schoolStart.addDays(-1))},
                   {QStringLiteral("school_id"), school},
                   {QStringLiteral("neonatal_period_ua"), true},
                   {QStringLiteral("oae_right_ua"), true},
                   {QStringLiteral("oae_left_ua"), true},
                   {QStringLiteral("child_in_order"), 1},
                   {QStringLiteral("pku_date"), Day(born.addDays(3))},
                   {QStringLiteral("comment"), QString()}});
        AddRecord(rows, cares, "{6F1C2A10-5B7E-4C11-9A50-0C8E1D2B3C03}",
                  {{QStringLiteral("patient_id"), bjorn},
                   {QStringLiteral("start_date"), Day(QDate(2017, 1, 9))},
                   {QStringLiteral("end_date"), Day(QDate(2021, 6, 11))},
                   {QStringLiteral("address_id"), carePlace},
                   {QStringLiteral("comment"), QString()}});
    }
    // Counts the rows added in this run, so a run that finds everything in place returns 0, as
    // does one stopped by the early return.
    return rows.Added();
}

} // namespace qor
