/*
 * Fills a database with accident term lists and a few sample accidents. The lists are ensured on
 * every run, while the accidents are written only into an empty accident table. They go straight
 * into the tables as first versions, past the checks of the facade's save, so the data below has
 * to be consistent by itself. One DemoWriter serves the whole run and turns term names into term
 * ids.
 */
#include "AccidentDemoData.h"

#include "AccidentRows.h"
#include "Clock.h"
#include "DataRowTable.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "SqlQuery.h"

#include <QList>

namespace qor {

namespace {

// The order of the terms is the order in which the list is offered.
struct DemoList {
    AccidentTermList list;
    QList<const char*> terms;
};

// The accidents below must take their names from these lists: their terms are created on demand
// without a list check, and a later save through the facade refuses a term that is not listed.
const QList<DemoList> kDemoLists = {
    {AccidentTermList::Event, {"Fall", "Cut", "Burn", "Sprain", "Traffic accident"}},
    {AccidentTermList::BodyPart,
     {"Head", "Neck", "Back", "Left arm", "Right arm", "Left hand", "Right hand", "Left leg", "Right leg", "Left foot",
      "Right foot"}},
    {AccidentTermList::Circumstance, {"At work", "At school", "At leisure", "In traffic", "At sports"}},
    {AccidentTermList::Site, {"Home", "Workplace", "School", "Street", "Sports ground"}},
};

struct DemoAccident {
    int daysAgo;
    const char* event;
    const char* site; // nullptr for none
    const char* circumstance;
    QList<const char*> bodyParts;
    const char* comment;
};

const QList<DemoAccident> kDemoAccidents = {
    {40, "Fall", "Home", "At leisure", {"Left arm", "Left hand"}, "Slipped on the stairs."},
    {6, "Sprain", "Sports ground", "At sports", {"Right foot"}, "Football, ankle swollen."},
};

// Søren's and Līga's accidents in their own casebooks, the comments in their edition's language.
struct DemoEditionAccident {
    DemoEdition edition;
    DemoAccident accident;
};

const QList<DemoEditionAccident> kEditionAccidents = {
    {DemoEdition::Danish, {25, "Cut", "Workplace", "At work", {"Left hand"}, "Skåret på en wire på kajen; sår syet."}},
    {DemoEdition::Latvian, {70, "Fall", "Street", "At leisure", {"Right foot"}, "Paslīdēja uz ledus, potītes sastiepums."}},
};

// Gives a null value for a missing name, so that the id column stays null together with its text
// column.
QVariant TermOrNull(DemoWriter& writer, const char* name)
{
    return name ? writer.EnsureTerm(QString::fromUtf8(name)) : QVariant();
}

void EnsureList(DemoWriter& writer, const DemoList& demo)
{
    // The position advances for terms already listed too, so a new term gets its index in the demo
    // list. With Fall and Cut present, Burn is still added at 2, and the stored rows keep their
    // own order.
    int position = 0;
    for (const char* name : demo.terms)
        writer.Ensure(QStringLiteral("SELECT term_id FROM accident_terms WHERE list_kind = :list AND term_id = :term"),
                      QStringLiteral("INSERT INTO accident_terms (list_kind, term_id, sort_order) "
                                     "VALUES (:list, :term, :position)"),
                      {{QStringLiteral("list"), QString(QChar::fromLatin1(char(demo.list)))},
                       {QStringLiteral("term"), writer.EnsureTerm(QString::fromUtf8(name))},
                       {QStringLiteral("position"), position++}});
}

// Writes one accident as version 1: first the data row, then its body parts under the same row id.
void AddAccident(Database& database, const DataRowTable& table, const DemoCasebook& author, int patientId,
                 const DemoAccident& accident, DemoWriter& writer)
{
    // The accident is set at 10:15 on its day, and the version's own time, passed below, is an
    // hour later at 11:15.
    const QDateTime when(Now().date().addDays(-accident.daysAgo), QTime(10, 15));
    DataRowValues values = DemoFirstVersion(database, table, author, patientId, when.addSecs(3600));
    // These values follow the order of the module's own columns, each term id before its text.
    // They are placed by position only, so a column added to the module or moved there must be
    // matched here.
    const QList<QVariant> own = {when,
                                 TermOrNull(writer, accident.event),
                                 QString::fromUtf8(accident.event),
                                 TermOrNull(writer, accident.site),
                                 accident.site ? QVariant(QString::fromUtf8(accident.site)) : QVariant(),
                                 TermOrNull(writer, accident.circumstance),
                                 accident.circumstance ? QVariant(QString::fromUtf8(accident.circumstance)) : QVariant(),
                                 QString::fromUtf8(accident.comment)};
    // The shared head columns fill the first kDataRowColumnCount places; the accident's own values
    // start right after them.
    for (int i = 0; i < own.size(); ++i)
        values[kDataRowColumnCount + i] = own[i];
    table.InsertVersion(database, values);
    int sortOrder = 0;
    for (const char* part : accident.bodyParts)
        SqlQuery(database, QStringLiteral("INSERT INTO accident_body_parts (data_row_id, version, sort_order, body_part_id, "
                                          "body_part_text) VALUES (:row, 1, :sort, :part, :text)"))
            .Bind(QStringLiteral("row"), values[int(DataRowColumn::DataRowID)])
            .Bind(QStringLiteral("sort"), sortOrder++)
            .Bind(QStringLiteral("part"), writer.EnsureTerm(QString::fromUtf8(part)))
            .Bind(QStringLiteral("text"), QString::fromUtf8(part))
            .Exec();
}

} // namespace

void AddAccidentDemoData(Database& database)
{
    DemoWriter writer(database);
    for (const DemoList& demo : kDemoLists)
        EnsureList(writer, demo);
    const DemoCasebook author = FindDemoCasebook(database);
    // An existing accident of whatever origin stops the run here, which keeps a second run from
    // adding the samples again. The lists above are complete by then.
    if (!author.IsComplete() || SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM accident_rows")).ExecScalar().toInt() > 0)
        return;
    const QVariant patient =
        SqlQuery(database, QStringLiteral("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE")).ExecScalar();
    // MIN over no rows is null, so without a living patient nothing more is added, the edition
    // accidents included.
    if (patient.isNull())
        return;
    const DataRowTable table(AccidentEngine().Module());
    for (const DemoAccident& accident : kDemoAccidents)
        AddAccident(database, table, author, patient.toInt(), accident, writer);
    // These go to the casebook and patient of their own edition; an edition whose casebook is
    // incomplete is skipped.
    for (const DemoEditionAccident& edition : kEditionAccidents)
        if (const DemoEditionCasebook casebook = FindEditionCasebook(database, edition.edition); casebook.IsComplete())
            AddAccident(database, table, casebook.casebook, casebook.patientId.toInt(), edition.accident, writer);
}

} // namespace qor
