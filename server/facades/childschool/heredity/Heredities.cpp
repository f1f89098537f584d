/*
 * Holds the heredity engine and seeds the demo's heredity terms and rows. The constant tables name
 * a term by its text; EnsureDemoTerms turns the texts into ids, and OwnFields combines an id with
 * the rest of a row into column values. A term used in a row must therefore also stand in
 * kDemoTerms, or its id lookup yields an empty value. Terms are ensured on each run, rows only
 * while the table is empty.
 */
#include "Heredities.h"

#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "HeredityFacade.h"

#include <QHash>

namespace qor {

namespace {

// The order here is the sort order in the term list, counted from 1.
const char* const kDemoTerms[] = {"Allergy",  "Asthma",       "Celiac disease",     "Colour blindness",
                                  "Diabetes", "Heart defect", "Hearing impairment", "Hip dysplasia"};

// A heredity row of the demo child: its term, where it occurs (or a risk only), the comment.
struct DemoHeredity {
    const char* term;
    // Left empty in the edition rows, which are placed by daysAgo instead.
    QDate date;
    bool mother = false;
    bool father = false;
    bool sibling = false;
    // Null means no other relative; OwnFields derives both the flag and the text from it.
    const char* otherRelative = nullptr;
    bool risk = false;
    // Must not be null, since OwnFields reads its first character. An empty comment is stored as a
    // null value.
    const char* comment = "";
};

// Each row has either relatives or a risk, never both, and the demo data test checks this.
// Trailing members may be omitted: the asthma row ends after its three flags and so has no other
// relative, no risk and no comment.
const DemoHeredity kDemoRows[] = {
    {"Diabetes", QDate(2015, 10, 15), true, false, false, nullptr, false, "Type 1, insulin since the age of 12."},
    {"Asthma", QDate(2015, 10, 15), false, true, true},
    {"Hip dysplasia", QDate(2016, 3, 10), false, false, false, nullptr, true, "Breech presentation at birth."},
    {"Hearing impairment", QDate(2019, 9, 5), false, false, false, "Maternal grandfather"},
    {"Celiac disease", QDate(2022, 9, 12), false, false, true, nullptr, false, "Older sister diagnosed this summer."},
};

constexpr auto kDemoChild = "201509014419";

// Søren's and Līga's heredity in their own casebooks, the comments in their edition's language.
struct DemoEditionHeredity {
    DemoEdition edition;
    int daysAgo;
    DemoHeredity row;
};

const DemoEditionHeredity kEditionRows[] = {
    {DemoEdition::Danish, 400, {"Diabetes", {}, false, true, false, nullptr, false, "Far fik type 2-diabetes som 58-årig."}},
    {DemoEdition::Danish, 400, {"Heart defect", {}, false, false, false, "Farbror", false, "Operation for hjerteklapfejl."}},
    {DemoEdition::Latvian, 300, {"Allergy", {}, true, false, true, nullptr, false, "Mātei un brālim siena drudzis."}},
};

// The heredity term list with the demo terms; their ids by name.
QHash<QString, QVariant> EnsureDemoTerms(DemoWriter& writer)
{
    QHash<QString, QVariant> ids;
    int position = 0;
    for (const char* term : kDemoTerms) {
        const QVariant termId = writer.EnsureTerm(QString::fromUtf8(term));
        ids.insert(QString::fromUtf8(term), termId);
        // The position advances for each term whether or not it gets inserted, so "Asthma" is
        // offered 2 even when "Allergy" is already listed. Existing entries keep the order they
        // have.
        writer.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                      QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                     "VALUES (:list, :term, :position)"),
                      {{QStringLiteral("list"), HeredityFacade::kHeredityTermList},
                       {QStringLiteral("term"), termId},
                       {QStringLiteral("position"), ++position}});
    }
    return ids;
}

// The values carry no column names, so their order alone ties them to the fields of the heredity
// module. A new field has to be added at the matching place.
QList<QVariant> OwnFields(const DemoHeredity& row, const QVariant& termId)
{
    const bool other = row.otherRelative != nullptr;
    return {termId,
            QString::fromUtf8(row.term),
            row.mother,
            row.father,
            row.sibling,
            other,
            other ? QVariant(QString::fromUtf8(row.otherRelative)) : QVariant(),
            row.risk,
            *row.comment ? QVariant(QString::fromUtf8(row.comment)) : QVariant()};
}

} // namespace

const DataRowEngine& HeredityEngine()
{
    // Built on the first call and then shared, so migrations, registration and the demo rows all
    // work from one module definition.
    static const DataRowEngine engine(HeredityFacade::HeredityModule());
    return engine;
}

void AddHeredityDemoData(Database& database)
{
    DemoWriter writer(database);
    const QHash<QString, QVariant> terms = EnsureDemoTerms(writer);
    const DemoCasebook author = FindDemoCasebook(database, QStringLiteral("Child health"));
    const QVariant child = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                       {{QStringLiteral("code"), QString::fromLatin1(kDemoChild)}});
    const DataRowTable table(HeredityEngine().Module());
    // A single existing row, whoever's it is, stops the seeding. The edition rows lie behind the
    // same check, so they too are skipped when the child or the casebook is missing.
    if (!author.IsComplete() || child.isNull() || HasRows(database, table))
        return;
    for (const DemoHeredity& row : kDemoRows) {
        const QDateTime date(row.date, QTime(10, 0));
        table.InsertVersion(database, WithOwnFields(DemoFirstVersion(database, table, author, child.toInt(), date),
                                                    OwnFields(row, terms.value(QString::fromUtf8(row.term)))));
    }
    QList<DemoEditionRow> editionRows;
    for (const DemoEditionHeredity& edition : kEditionRows)
        editionRows.append(
            {edition.edition, edition.daysAgo, OwnFields(edition.row, terms.value(QString::fromUtf8(edition.row.term)))});
    AddEditionDemoRows(database, table, editionRows);
}

} // namespace qor
