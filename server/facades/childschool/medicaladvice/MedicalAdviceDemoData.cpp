/*
 * Seeds demo medical advice from two constant tables of texts, dates and names. The term lists are
 * ensured first, then the author's casebook and the child are looked up, and each advice is
 * written as version 1 of a row followed by its entries in both lists. An advice finds its health
 * issue by name in its own casebook, so the health issue demo data has to be in the database
 * beforehand; otherwise the advice is dropped without an error.
 */
#include "MedicalAdviceRows.h"

#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "HealthIssueFacade.h"
#include "MedicalAdviceFacade.h"

#include <QDate>
#include <QHash>

namespace qor {

namespace {

// A name used in a DemoAdvice has to appear in these arrays too: Entries looks up its id by name,
// and an unknown name would give a null term id, which the entries table does not accept.
const char* const kGivenToTerms[] = {"Mother", "Father", "Both parents", "Child", "Other guardian", "Patient"};
const char* const kGivenByTerms[] = {"Visit", "Telephone", "Leaflet", "Letter", "Video call"};

// An advice of the demo child about one of his health issues (by its name).
struct DemoAdvice {
    // Has to equal the stored name of the issue exactly, since it is the lookup key into
    // HealthIssuesByName.
    const char* healthIssue;
    QDate date;
    QList<const char*> givenTo;
    QList<const char*> givenBy;
    const char* comment;
};

const DemoAdvice kDemoAdvice[] = {
    {"Atopic eczema", QDate(2016, 2, 24), {"Mother"}, {"Visit"}, "Emollients twice a day, lukewarm baths."},
    {"Food allergy", QDate(2016, 4, 20), {"Both parents"}, {"Visit", "Leaflet"}, "Milk-free diet; calcium from other sources."},
    {"Recurrent otitis media",
     QDate(2018, 1, 15),
     {"Father"},
     {"Telephone"},
     "Paracetamol for the pain; come back if the fever lasts three days."},
    {"Asthma",
     QDate(2018, 10, 22),
     {"Mother", "Father"},
     {"Visit", "Leaflet"},
     "Inhaler technique shown; reliever before exercise."},
    {"Hearing impairment",
     QDate(2021, 9, 20),
     {"Mother", "Child"},
     {"Letter"},
     "Seat at the front of the class; the school nurse is told."},
};

constexpr auto kDemoChild = "201509014419";

// Søren's and Līga's advice about their own health issues, in their edition's language.
struct DemoEditionAdvice {
    DemoEdition edition;
    DemoAdvice advice;
};

const DemoEditionAdvice kEditionAdvice[] = {
    {DemoEdition::Danish,
     {"Type 2 diabetes",
      QDate(2024, 10, 23),
      {"Patient"},
      {"Visit", "Leaflet"},
      "Kostvejledning: færre hurtige kulhydrater, motion 30 minutter dagligt."}},
    {DemoEdition::Latvian,
     {"Migraine",
      QDate(2025, 2, 11),
      {"Patient"},
      {"Visit"},
      "Vest galvassāpju dienasgrāmatu; izvairīties no miega trūkuma un izlaistām ēdienreizēm."}},
};

// The term list with the terms, added where missing; the terms' ids by name.
QHash<QString, QVariant> EnsureTermList(DemoWriter& writer, int termList, const QList<const char*>& names)
{
    QHash<QString, QVariant> ids;
    int position = 0;
    for (const char* name : names) {
        const QVariant termId = writer.EnsureTerm(QString::fromUtf8(name));
        ids.insert(QString::fromUtf8(name), termId);
        // The position advances for a term already in the list as well, so a term that is added
        // later still gets its place in the array: "Leaflet" gets 3 even if it is the only one
        // missing.
        writer.Ensure(
            QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
            QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                           "VALUES (:list, :term, :position)"),
            {{QStringLiteral("list"), termList}, {QStringLiteral("term"), termId}, {QStringLiteral("position"), ++position}});
    }
    return ids;
}

// The result is also the position of the field's value in a DataRowValues of the same table; -1 if
// the table has no such field.
int FieldIndex(const DataRowTable& table, const QString& name)
{
    const QList<FieldDef>& defs = table.FieldDefs();
    for (int i = 0; i < defs.size(); ++i)
        if (defs[i].name == name)
            return i;
    return -1;
}

// The DataRowIDs of the child's newest health issues in the casebook, by name.
QHash<QString, QVariant> HealthIssuesByName(Database& database, const DemoCasebook& casebook, int childId)
{
    const DataRowTable issues(HealthIssueFacade::HealthIssueModule());
    const int id = FieldIndex(issues, QStringLiteral("DataRowID"));
    const int name = FieldIndex(issues, HealthIssueFacade::Fields::kName);
    QHash<QString, QVariant> byName;
    // Inserting into the hash replaces an equal key, so of two issues with the same name the one
    // read last is kept.
    for (const DataRowValues& issue :
         issues.NewestOfPatient(database, childId, casebook.journalTypeId.toInt(), casebook.unitId.toInt(), std::nullopt))
        byName.insert(issue.value(name).toString(), issue.value(id));
    return byName;
}

// Builds the pairs by position, term id and then text, as StoreEntries reads them. The order of
// the names becomes the order of the entries.
QList<QList<QVariant>> Entries(const QList<const char*>& names, const QHash<QString, QVariant>& termIds)
{
    QList<QList<QVariant>> entries;
    for (const char* name : names)
        entries << QList<QVariant>{termIds.value(QString::fromUtf8(name)), QString::fromUtf8(name)};
    return entries;
}

} // namespace

void AddMedicalAdviceDemoData(Database& database)
{
    DemoWriter writer(database);
    // The lists come before the check below, so they are filled even when no advice is added.
    const QHash<QString, QVariant> givenTo = EnsureTermList(
        writer, MedicalAdviceFacade::kGivenToTermList, QList<const char*>(std::begin(kGivenToTerms), std::end(kGivenToTerms)));
    const QHash<QString, QVariant> givenBy = EnsureTermList(
        writer, MedicalAdviceFacade::kGivenByTermList, QList<const char*>(std::begin(kGivenByTerms), std::end(kGivenByTerms)));
    const DemoCasebook author = FindDemoCasebook(database, QStringLiteral("Child health"));
    const QVariant child = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                       {{QStringLiteral("code"), QString::fromLatin1(kDemoChild)}});
    const DataRowTable table(MedicalAdviceEngine().Module());
    // One existing advice row is enough to skip everything that follows, the Danish and Latvian
    // advice included. This is what makes a second run harmless to the rows.
    if (!author.IsComplete() || child.isNull() || HasRows(database, table))
        return;
    const auto addAdvice = [&](const DemoCasebook& casebook, int patientId, const DemoAdvice& advice) {
        const QVariant issue = HealthIssuesByName(database, casebook, patientId).value(QString::fromUtf8(advice.healthIssue));
        if (issue.isNull())
            return;
        // The two own values are given by position, the health issue's row id and then the
        // comment. The time of day is 14:00 for each advice.
        const DataRowValues values = WithOwnFields(DemoFirstVersion(database, table, casebook, patientId,
                                                                    QDateTime(advice.date, QTime(14, 0))),
                                                   {issue, QString::fromUtf8(advice.comment)});
        table.InsertVersion(database, values);
        // The id is already among the values, so it is read from there. The 1 in the calls below
        // has to match the version of the row just inserted, or a read of that version would find
        // no entries.
        const int dataRowId = values.value(FieldIndex(table, QStringLiteral("DataRowID"))).toInt();
        StoreAdviceEntries(database, AdviceList::GivenTo, dataRowId, 1, Entries(advice.givenTo, givenTo));
        StoreAdviceEntries(database, AdviceList::GivenBy, dataRowId, 1, Entries(advice.givenBy, givenBy));
    };
    for (const DemoAdvice& advice : kDemoAdvice)
        addAdvice(author, child.toInt(), advice);
    // An incomplete casebook leaves out only the advice of its own edition; the loop goes on with
    // the next.
    for (const DemoEditionAdvice& edition : kEditionAdvice)
        if (const DemoEditionCasebook casebook = FindEditionCasebook(database, edition.edition); casebook.IsComplete())
            addAdvice(casebook.casebook, casebook.patientId.toInt(), edition.advice);
}

} // namespace qor
