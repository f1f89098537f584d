/*
 * Fills the address register from two static tables, one of addresses and one of groups, and adds
 * a few single rows and settings around them. Rows go through one DemoWriter as pairs of a SELECT
 * that looks for the row and an INSERT that creates it, so that a second run finds what the first
 * one wrote. Code terms come first because each address stores a code under one of them. Addresses
 * come next because groups and the employment find them again by name. The service settings are
 * written last and directly to the database.
 */
#include "AddressDemoData.h"

#include "AddressSchema.h"
#include "AddressServices.h"
#include "ServerSettings.h"
#include "DemoWriter.h"
#include "MessageClients.h"

#include <QStringList>

namespace qor {

namespace {

// Holds UTF-8 literals that Text turns into QString when the person is written.
struct DemoPerson {
    const char* name;
    const char* title;
    const char* phone;
};

// The table fills this struct by position, so a new field belongs at the end with a default, as
// active has; elsewhere it would shift the values of the entries.
struct DemoAddress {
    const char* name;
    const char* address1;
    const char* zipCode;
    const char* city;
    const char* phone;
    const char* email;
    const char* eid; // nullptr: none
    int usage;       // -1: none
    QStringList messageTypes;
    QList<DemoPerson> persons;
    // Kept as a code value under the "Organisation number" term, not as a column of addresses.
    const char* organisationNumber;
    // Entries that stop at the organisation number are active; "Tandläkarna Berg" sets false, so
    // the register also has an inactive address to show.
    bool active = true;
};

// The names are the keys of the demo data: DemoGroups and the AddEmployment call repeat them
// letter for letter, so a renamed address must be renamed there too.
const QList<DemoAddress>& DemoAddresses()
{
    // Built once, on the first call; later calls return the same list.
    static const QList<DemoAddress> addresses = {
        {"Vårdcentralen Söderby",
         "Storgatan 12",
         "21119",
         "Malmö",
         "040-123 45 00",
         "soderby@vard.example",
         "7350000000015",
         -1,
         {"QorDocument", "QorGeneralReferral", "QorGeneralReferralAnswer"},
         {{"Karin Lund", "Distriktsläkare", "040-123 45 10"}, {"Per Holm", "Sjuksköterska", "040-123 45 11"}},
         "232100-0016"},
        {"Medicinkliniken, Centralsjukhuset",
         "Sjukhusvägen 1",
         "22185",
         "Lund",
         "046-17 10 00",
         "medicin@sjukhus.example",
         "7350000000022",
         -1,
         {"QorDocument", "QorGeneralReferral", "QorCasebook"},
         {{"Johan Ek", "Överläkare", "046-17 12 34"}},
         "232100-0024"},
        {"Röntgen, Centralsjukhuset",
         "Sjukhusvägen 1",
         "22185",
         "Lund",
         "046-17 20 00",
         "rontgen@sjukhus.example",
         "7350000000039",
         5,
         {"QorRadiologyOrder", "QorDocument"},
         {{"Lena Ström", "Röntgenläkare", "046-17 20 10"}},
         "232100-0032"},
        {"Klinisk kemi, Universitetslaboratoriet",
         "Labbgatan 4",
         "22185",
         "Lund",
         "046-17 30 00",
         "lab@sjukhus.example",
         "7350000000046",
         0,
         {"QorDocument"},
         {{"Anders Nyberg", "Biomedicinsk analytiker", "046-17 30 15"}},
         "232100-0040"},
        {"Apoteket Kronan",
         "Torget 3",
         "21119",
         "Malmö",
         "040-55 66 77",
         "kronan@apotek.example",
         nullptr,
         1,
         {},
         {},
         "556000-1111"},
        {"Norrby skola",
         "Skolvägen 8",
         "21120",
         "Malmö",
         "040-33 22 11",
         "expedition@norrbyskola.example",
         nullptr,
         2,
         {},
         {{"Maria Sand", "Rektor", "040-33 22 12"}},
         "212000-1234"},
        {"Förskolan Solrosen",
         "Blomstervägen 2",
         "21120",
         "Malmö",
         "040-33 44 55",
         "solrosen@forskola.example",
         nullptr,
         4,
         {},
         {},
         "212000-1242"},
        {"Tandläkarna Berg", "Hamngatan 9", "21119", "Malmö", "040-98 76 54", "", nullptr, -1, {}, {}, "556000-2222", false},
    };
    return addresses;
}

// The owner follows from which pointer is set: unitName gives a unit group, login a personal
// group, and neither a system group. AddGroup looks at unitName first, so an entry should set at
// most one of them.
struct DemoGroup {
    const char* name;
    const char* unitName; // unit group
    const char* login;    // personal group
    QStringList members;
};

const QList<DemoGroup>& DemoGroups()
{
    // Members are names from DemoAddresses, and one address may be in several groups:
    // "Vårdcentralen Söderby" is both a referral receiver and one of anna's contacts.
    static const QList<DemoGroup> groups = {
        {"Laboratories and radiology", nullptr, nullptr, {"Röntgen, Centralsjukhuset", "Klinisk kemi, Universitetslaboratoriet"}},
        {"Referral receivers",
         "Vårdcentralen Norrby",
         nullptr,
         {"Vårdcentralen Söderby", "Medicinkliniken, Centralsjukhuset", "Röntgen, Centralsjukhuset"}},
        {"Schools and child care", "Vårdcentralen Norrby", nullptr, {"Norrby skola", "Förskolan Solrosen"}},
        {"My contacts", nullptr, "anna", {"Apoteket Kronan", "Vårdcentralen Söderby"}},
    };
    return groups;
}

// The literals hold letters such as å and ö, so they are read as UTF-8. A nullptr becomes a null
// QString.
QString Text(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Writes the address row first and then its persons, message types, usage and organisation number,
// which all refer to the address by its id. The name alone decides whether the address exists, so
// two table entries with the same name would share one row.
QVariant AddAddress(DemoWriter& rows, const DemoAddress& demo, const QVariant& organisationTerm)
{
    // The id is needed whether the row was found or just inserted. An entry without an EID binds a
    // null value, so the column holds NULL and not an empty text.
    const QVariant addressId = rows.Ensure(
        QStringLiteral("SELECT address_id FROM addresses WHERE name = :name"),
        QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city, country, phone_number, email, eid, active) "
                       "VALUES (:name, :address1, :zip, :city, :country, :phone, :email, :eid, :active)"),
        {{QStringLiteral("name"), Text(demo.name)},
         {QStringLiteral("address1"), Text(demo.address1)},
         {QStringLiteral("zip"), Text(demo.zipCode)},
         {QStringLiteral("city"), Text(demo.city)},
         {QStringLiteral("country"), QStringLiteral("Sverige")},
         {QStringLiteral("phone"), Text(demo.phone)},
         {QStringLiteral("email"), Text(demo.email)},
         {QStringLiteral("eid"), demo.eid ? QVariant(Text(demo.eid)) : QVariant()},
         {QStringLiteral("active"), demo.active}});
    // A person is recognised by address and name together, so the same name may occur at two
    // addresses but gives only one row within an address.
    for (const DemoPerson& person : demo.persons)
        rows.Ensure(QStringLiteral("SELECT person_id FROM address_persons WHERE address_id = :address AND name = :name"),
                    QStringLiteral("INSERT INTO address_persons (address_id, name, title, phone_number) "
                                   "VALUES (:address, :name, :title, :phone)"),
                    {{QStringLiteral("address"), addressId},
                     {QStringLiteral("name"), Text(person.name)},
                     {QStringLiteral("title"), Text(person.title)},
                     {QStringLiteral("phone"), Text(person.phone)}});
    // A receipt is wanted for "QorDocument" and for no other type: "Vårdcentralen Söderby" gets
    // three rows, true for QorDocument and false for the two referral types.
    for (const QString& msgType : demo.messageTypes)
        rows.Ensure(QStringLiteral("SELECT msg_type FROM address_message_types WHERE address_id = :address AND msg_type = :type"),
                    QStringLiteral("INSERT INTO address_message_types (address_id, msg_type, receipt_wanted) "
                                   "VALUES (:address, :type, :receipt)"),
                    {{QStringLiteral("address"), addressId},
                     {QStringLiteral("type"), msgType},
                     {QStringLiteral("receipt"), msgType == QLatin1String("QorDocument")}});
    // Usage 0 is a real id, so the test is for a negative number and not for zero: the laboratory
    // with 0 gets a row, the health centre with -1 gets none.
    if (demo.usage >= 0)
        rows.Ensure(QStringLiteral("SELECT usage_id FROM address_usages WHERE address_id = :address AND usage_id = :usage"),
                    QStringLiteral("INSERT INTO address_usages (address_id, usage_id) VALUES (:address, :usage)"),
                    {{QStringLiteral("address"), addressId}, {QStringLiteral("usage"), demo.usage}});
    // The lookup leaves out the code itself, so an address that already has a value for this term
    // counts as done even if the value differs from the table's.
    rows.Ensure(
        QStringLiteral("SELECT code FROM report_code_values WHERE scope = :scope AND owner_id = :address AND term_id = :term"),
        QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES (:scope, :address, :term, :code)"),
        {{QStringLiteral("scope"), QString(kAddressCodeScope)},
         {QStringLiteral("address"), addressId},
         {QStringLiteral("term"), organisationTerm},
         {QStringLiteral("code"), Text(demo.organisationNumber)}});
    return addressId;
}

// Finds the group's owner, ensures the group under that owner and then links its members. It
// relies on the addresses being stored already, since members are looked up by name.
void AddGroup(DemoWriter& rows, const DemoGroup& demo)
{
    QVariant unitId;
    QVariant userId;
    if (demo.unitName)
        unitId = rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                           {{QStringLiteral("name"), Text(demo.unitName)}});
    if (demo.login)
        userId = rows.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"),
                           {{QStringLiteral("login"), Text(demo.login)}});
    // Without this return, a group whose unit or user is not in the database would be inserted
    // with both owner columns NULL, which is how a system group is stored.
    if ((demo.unitName && unitId.isNull()) || (demo.login && userId.isNull()))
        return;
    // The owner is part of the group's identity, so the same group name can exist once per kind of
    // owner. The NULL cases need their own text because in SQL a comparison "unit_id = NULL" is
    // never true.
    const QString owner = demo.unitName ? QStringLiteral("unit_id = :unit AND user_id IS NULL")
                          : demo.login  ? QStringLiteral("user_id = :user AND unit_id IS NULL")
                                        : QStringLiteral("unit_id IS NULL AND user_id IS NULL");
    // The INSERT binds both owner ids; the one that was not looked up is still a null QVariant and
    // is stored as NULL.
    const QVariant groupId = rows.Ensure(
        QStringLiteral("SELECT group_id FROM address_groups WHERE group_name = :name AND %1").arg(owner),
        QStringLiteral("INSERT INTO address_groups (group_name, unit_id, user_id) VALUES (:name, :unit, :user)"),
        {{QStringLiteral("name"), Text(demo.name)}, {QStringLiteral("unit"), unitId}, {QStringLiteral("user"), userId}});
    // Membership is a pair of group and address ids, looked up before it is inserted, so members
    // linked earlier are not linked twice.
    for (const QString& member : demo.members) {
        const QVariant addressId = rows.Find(QStringLiteral("SELECT address_id FROM addresses WHERE name = :name"),
                                             {{QStringLiteral("name"), member}});
        rows.Ensure(QStringLiteral(
                        "SELECT address_id FROM address_group_members WHERE group_id = :group AND address_id = :address"),
                    QStringLiteral("INSERT INTO address_group_members (group_id, address_id) VALUES (:group, :address)"),
                    {{QStringLiteral("group"), groupId}, {QStringLiteral("address"), addressId}});
    }
}

// Makes a term usable as a code kind in two steps: the term itself, then its row in
// report_code_terms. Without the second row the term exists but does not belong to the scope, and
// the term lists and checks in AddressDetails.cpp would not find it.
QVariant EnsureScopeTerm(DemoWriter& rows, QLatin1StringView scope, const QString& name, const QString& description)
{
    const QVariant termId = rows.EnsureTerm(name, description, QStringLiteral("T"));
    // The same term may belong to several scopes, so the lookup uses scope and term together.
    rows.Ensure(QStringLiteral("SELECT term_id FROM report_code_terms WHERE scope = :scope AND term_id = :term"),
                QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES (:scope, :term)"),
                {{QStringLiteral("scope"), QString(scope)}, {QStringLiteral("term"), termId}});
    return termId;
}

// A demo patient employed at an address of the register, as the patient card's employers page
// shows it.
void AddEmployment(DemoWriter& rows, const QString& patientName, const QString& employerName, const QString& profession)
{
    const QVariant patientId = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE name = :name"),
                                         {{QStringLiteral("name"), patientName}});
    const QVariant employerId = rows.Find(QStringLiteral("SELECT address_id FROM addresses WHERE name = :name"),
                                          {{QStringLiteral("name"), employerName}});
    // The demo patient or the employer may be absent from the database; the employment is then
    // left out without an error.
    if (patientId.isNull() || employerId.isNull())
        return;
    // The INSERT copies name, address, phone and email from the register row, so the employment
    // keeps its own copy, and a later change of the address does not reach it. The lookup uses
    // patient and employer only, so a changed profession does not add a second row.
    rows.Ensure(QStringLiteral(
                    "SELECT employment_id FROM patient_employers WHERE patient_id = :patient AND employer_id = :employer"),
                QStringLiteral("INSERT INTO patient_employers (patient_id, employer_id, main_employer, profession, name, "
                               "address1, zip_code, city, country, phone_number, email) "
                               "SELECT :patient, address_id, :main, :profession, name, address1, zip_code, city, country, "
                               "phone_number, email FROM addresses WHERE address_id = :employer"),
                {{QStringLiteral("patient"), patientId},
                 {QStringLiteral("employer"), employerId},
                 {QStringLiteral("main"), true},
                 {QStringLiteral("profession"), profession}});
}

// The register's address lists come from the health centre's address service; an administrator's
// own choice is kept.
void ConfigureAddressService(Database& database)
{
    // One setting that is already filled in is enough to leave both alone, so a demo value is
    // never mixed with a configured one.
    if (!ServerSetting(database, QString(kAddressDownloadUrlSetting)).isEmpty() ||
        !ServerSetting(database, QString(kAddressServiceEidSetting)).isEmpty())
        return;
    SetServerSetting(database, QString(kAddressDownloadUrlSetting), QStringLiteral("https://addresses.example.org/eandownload"));
    // This EID has to stay equal to the one "Vårdcentralen Söderby" has in DemoAddresses, where it
    // is written out a second time.
    SetServerSetting(database, QString(kAddressServiceEidSetting), QString::fromLatin1(kDemoAddressServiceEid));
}

} // namespace

int AddAddressDemoData(Database& database)
{
    DemoWriter rows(database);
    // Kept because AddAddress stores each organisation number under this term.
    const QVariant organisationTerm = EnsureScopeTerm(rows, kAddressCodeScope, QStringLiteral("Organisation number"),
                                                      QStringLiteral("The organisation's registration number"));
    // These two terms get no values here; they only give the lists of code kinds and code systems
    // something to show.
    EnsureScopeTerm(rows, kAddressCodeScope, QStringLiteral("Workplace code"), QString());
    EnsureScopeTerm(rows, kAddressCodeSystemScope, QStringLiteral("Regional workplace codes"), QString());
    for (const DemoAddress& demo : DemoAddresses())
        AddAddress(rows, demo, organisationTerm);
    for (const DemoGroup& demo : DemoGroups())
        AddGroup(rows, demo);
    // The school must be stored by now, and the patient must come from elsewhere, as no patient is
    // created here.
    AddEmployment(rows, QStringLiteral("Öberg, Märta Åsa"), QStringLiteral("Norrby skola"), QStringLiteral("Lärare"));
    AddMessageClientDemoData(rows);
    // Settings do not pass through the DemoWriter, so they are not part of the returned count.
    ConfigureAddressService(database);
    return rows.Added();
}

} // namespace qor
