/*
 * Fills a database with sample contacts when the demo casebook is there and no contact type is
 * stored yet. The types become terms first, because both the offers in contact_types and the
 * contacts carry the term ids that the inserts return. Those ids travel in a list whose positions
 * match kDemoTypes. The contacts are then written as first versions for a few patients, and the
 * edition contacts go through a shared helper.
 */
#include "ContactDemoData.h"

#include "Clock.h"
#include "ContactRows.h"
#include "DemoDataRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

struct DemoType {
    const char* name;
    const char* description;
    bool favorite;
};

// The position here is both the type index used by the contacts below and the sort_order stored
// for the casebook types, so inserting an entry in the middle shifts both.
const DemoType kDemoTypes[] = {
    {"Visit", "At the unit", true},
    {"Telephone", "Call with the patient", true},
    {"Home visit", "At the patient's home", false},
    {"Letter", "Written answer", false},
};

struct DemoContact {
    int daysAgo;
    int type; // index into kDemoTypes
    const char* comment;
};

const DemoContact kDemoContacts[] = {
    {60, 0, "Yearly check-up."},
    {20, 1, "Asked about the test results."},
    {3, 0, ""},
};

constexpr int kDemoPatients = 3;

// Søren's and Līga's contacts in their own casebooks, the comments in their edition's language.
struct DemoEditionContact {
    DemoEdition edition;
    int daysAgo;
    int type; // index into kDemoTypes
    const char* comment;
};

const DemoEditionContact kEditionContacts[] = {
    {DemoEdition::Danish, 45, 0, "Blodtrykskontrol, medicin uændret."},
    {DemoEdition::Danish, 10, 1, "Svar på blodprøver givet, alt normalt."},
    {DemoEdition::Latvian, 30, 0, "Migrēnas kontrole, galvassāpju dienasgrāmata pārrunāta."},
    {DemoEdition::Latvian, 5, 1, "Jautāja par slimības lapas pagarināšanu."},
};

QList<DemoEditionRow> EditionContacts(const QList<QVariant>& termIds)
{
    QList<DemoEditionRow> rows;
    // The inner cells keep the order term id, type name, comment, the same as the values set in
    // AddContactDemoData.
    for (const DemoEditionContact& contact : kEditionContacts)
        rows.append(
            {contact.edition,
             contact.daysAgo,
             {termIds[contact.type], QString::fromUtf8(kDemoTypes[contact.type].name), QString::fromUtf8(contact.comment)}});
    return rows;
}

// The types' term ids, in the order of kDemoTypes.
QList<QVariant> AddTypeTerms(Database& database)
{
    QList<QVariant> termIds;
    for (const DemoType& type : kDemoTypes)
        termIds << SqlQuery(database, QStringLiteral("INSERT INTO terms (term_name, description) "
                                                     "VALUES (:name, :description) RETURNING term_id"))
                       .Bind(QStringLiteral("name"), QString::fromUtf8(type.name))
                       .Bind(QStringLiteral("description"), QString::fromUtf8(type.description))
                       .ExecScalar();
    return termIds;
}

// The types offered in every casebook type.
void AddTypes(Database& database, const QList<QVariant>& termIds)
{
    QList<QVariant> journalTypeIds;
    // The ids are collected before the inserts start, so no insert runs while this query is still
    // being stepped through.
    SqlQuery journalTypes(database, QStringLiteral("SELECT journal_type_id FROM journal_types ORDER BY journal_type_id"));
    journalTypes.Exec();
    while (journalTypes.Next())
        journalTypeIds << journalTypes.Value(0);
    for (const QVariant& journalTypeId : journalTypeIds)
        for (int order = 0; order < termIds.size(); ++order)
            SqlQuery(database, QStringLiteral("INSERT INTO contact_types (journal_type_id, term_id, favorite, sort_order) "
                                              "VALUES (:type, :term, :favorite, :order)"))
                .Bind(QStringLiteral("type"), journalTypeId)
                .Bind(QStringLiteral("term"), termIds[order])
                .Bind(QStringLiteral("favorite"), kDemoTypes[order].favorite)
                .Bind(QStringLiteral("order"), order)
                .Exec();
}

// The first living patients but the first, whose casebook stays without contacts.
QList<int> DemoPatients(Database& database)
{
    // With living patients 1, 2, 4, 5 and 6, the offset skips 1 and the limit of three gives 2, 4
    // and 5. With fewer patients the list is shorter, down to empty.
    SqlQuery patients(database, QStringLiteral("SELECT patient_id FROM patients WHERE deceased = FALSE "
                                               "ORDER BY patient_id LIMIT :count OFFSET 1"));
    patients.Bind(QStringLiteral("count"), kDemoPatients).Exec();
    QList<int> patientIds;
    while (patients.Next())
        patientIds << patients.Value(0).toInt();
    return patientIds;
}

} // namespace

void AddContactDemoData(Database& database)
{
    const DemoCasebook casebook = FindDemoCasebook(database, QStringLiteral("Primary care"),
                                                   QString::fromUtf8("Vårdcentralen Norrby"), QStringLiteral("anna"));
    // Without the complete casebook nothing is written, not even the types.
    if (!casebook.IsComplete())
        return;
    // A single row in contact_types, whatever put it there, ends the function here. This keeps a
    // second run from adding the terms and contacts again.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM contact_types")).ExecScalar().toInt() > 0)
        return;
    const QList<QVariant> termIds = AddTypeTerms(database);
    AddTypes(database, termIds);
    const DataRowTable table(ContactEngine().Module());
    for (int patientId : DemoPatients(database))
        for (const DemoContact& contact : kDemoContacts) {
            // Dates count back from today: run on 10 May, the contact with daysAgo 3 gets 7 May at
            // 9:30.
            DataRowValues values = DemoFirstVersion(database, table, casebook, patientId,
                                                    QDateTime(Now().date().addDays(-contact.daysAgo), QTime(9, 30)));
            // The contact's own columns follow the kDataRowColumnCount shared ones, in the order
            // term id, name, comment. The name is written into the row beside the term id.
            values[kDataRowColumnCount] = termIds[contact.type];
            values[kDataRowColumnCount + 1] = QString::fromUtf8(kDemoTypes[contact.type].name);
            // An empty comment, as in the third demo contact, is stored as null rather than as
            // empty text.
            values[kDataRowColumnCount + 2] = contact.comment[0] ? QVariant(QString::fromUtf8(contact.comment)) : QVariant();
            table.InsertVersion(database, values);
        }
    AddEditionDemoRows(database, table, EditionContacts(termIds));
}

} // namespace qor
