/*
 * Holds the engine for the optometry rows and writes the optometry demo data. The methods are
 * ensured as terms first, and their ids are then looked up by name for each examination. Two
 * examinations go to the demo child and the rest to the edition patients. All of them pass through
 * one function that turns the tables' marker values into nulls.
 */
#include "Optometries.h"

#include "Clock.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "OptometryFacade.h"

#include <QHash>

namespace qor {

namespace {

// The array order becomes the list order, "Letter chart" at 1 and "E chart" at 4. The examinations
// below must use these spellings, or their method id is null.
const char* const kDemoMethods[] = {"Letter chart", "HVOT chart", "Lea symbols", "E chart"};

// A demo examination: days before today, the method, the acuities (0: not measured), the colour
// vision finding (-1: not examined, 0 normal, 1 defect), the comment.
struct DemoOptometry {
    int daysAgo;
    const char* method;
    double withoutRight;
    double withoutLeft;
    double withRight;
    double withLeft;
    double binocular;
    int colorDefect;
    const char* comment;
};

const DemoOptometry kDemoRows[] = {
    {700, "HVOT chart", 0.8, 0.8, 0, 0, 1.0, -1, "Examined at the four-year visit."},
    {60, "Letter chart", 0.5, 0.65, 1.0, 1.0, 1.0, 0, "Glasses since the spring; sees well with them."},
};

constexpr auto kDemoChild = "201509014419";

// Søren's and Līga's examinations in their own casebooks, the comments in their edition's language.
struct DemoEditionOptometry {
    DemoEdition edition;
    DemoOptometry row;
};

const DemoEditionOptometry kEditionRows[] = {
    {DemoEdition::Danish,
     {90, "Letter chart", 0.6, 0.5, 1.0, 1.0, 1.0, -1, "Læsebriller +1,5 siden sidste år; kørekortkrav opfyldt med briller."}},
    {DemoEdition::Latvian, {180, "Letter chart", 1.0, 1.0, 0, 0, 1.0, 0, "Redze normāla, krāsu redze normāla."}},
};

// An acuity of 0 means not measured and is stored as null, so that it cannot be read as a very
// poor result: 0.8 stays 0.8, 0 becomes null.
QVariant Acuity(double value)
{
    return value > 0 ? QVariant(value) : QVariant();
}

QHash<QString, QVariant> EnsureDemoMethods(DemoWriter& writer)
{
    QHash<QString, QVariant> ids;
    int position = 0;
    for (const char* method : kDemoMethods) {
        const QVariant termId = writer.EnsureTerm(QString::fromUtf8(method));
        ids.insert(QString::fromUtf8(method), termId);
        // The position is counted up for methods already listed too, so a missing one gets its
        // place from the array.
        writer.Ensure(QStringLiteral("SELECT term_id FROM term_list_entries WHERE list_id = :list AND term_id = :term"),
                      QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                     "VALUES (:list, :term, :position)"),
                      {{QStringLiteral("list"), OptometryFacade::kMethodTermList},
                       {QStringLiteral("term"), termId},
                       {QStringLiteral("position"), ++position}});
    }
    return ids;
}

// The values have no names, so their order alone ties them to the columns. The method is stored
// both as id and as text.
QList<QVariant> OwnFields(const DemoOptometry& row, const QVariant& methodId)
{
    // The colour finding has three states: -1 gives null, 0 gives false and 1 gives true. Testing
    // for below 0 first keeps "not examined" apart from "normal".
    return {methodId,
            QString::fromUtf8(row.method),
            Acuity(row.withoutRight),
            Acuity(row.withoutLeft),
            Acuity(row.withRight),
            Acuity(row.withLeft),
            Acuity(row.binocular),
            row.colorDefect < 0 ? QVariant() : QVariant(row.colorDefect == 1),
            QString::fromUtf8(row.comment)};
}

} // namespace

const DataRowEngine& OptometryEngine()
{
    // Built on the first call and shared from then on.
    static const DataRowEngine engine(OptometryFacade::OptometryModule());
    return engine;
}

void AddOptometryDemoData(Database& database)
{
    DemoWriter writer(database);
    const QHash<QString, QVariant> methods = EnsureDemoMethods(writer);
    // The author is looked up for the school casebook by name, as the child's examinations belong
    // there.
    const DemoCasebook author = FindDemoCasebook(database, QStringLiteral("School health"));
    const QVariant child = writer.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                       {{QStringLiteral("code"), QString::fromLatin1(kDemoChild)}});
    const DataRowTable table(OptometryEngine().Module());
    // The methods are already ensured at this point, so they are completed even when no
    // examination is written. The edition rows are held back as well.
    if (!author.IsComplete() || child.isNull() || HasRows(database, table))
        return;
    for (const DemoOptometry& row : kDemoRows) {
        // Counted from today, so the row with 60 always lies 60 days back at 9:00 when it is
        // written.
        const QDateTime date(Now().date().addDays(-row.daysAgo), QTime(9, 0));
        table.InsertVersion(database, WithOwnFields(DemoFirstVersion(database, table, author, child.toInt(), date),
                                                    OwnFields(row, methods.value(QString::fromUtf8(row.method)))));
    }
    // Collected first and written in one call, which places each row by its edition.
    QList<DemoEditionRow> editionRows;
    for (const DemoEditionOptometry& edition : kEditionRows)
        editionRows.append(
            {edition.edition, edition.row.daysAgo, OwnFields(edition.row, methods.value(QString::fromUtf8(edition.row.method)))});
    AddEditionDemoRows(database, table, editionRows);
}

} // namespace qor
