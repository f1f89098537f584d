/*
 * Fills an empty symbol catalogue and writes demo symbol rows that draw on it. AddSymbolDemoData
 * first looks for the author's casebook and for existing data, then adds the catalogue, the rows
 * of the first patients and last those of the Danish and Latvian editions. The constant tables
 * refer to catalogue entries by index, and each row gets its own copy of the entry's picture and
 * name.
 */
#include "SymbolDemoData.h"

#include "Clock.h"
#include "DemoDataRows.h"
#include "SqlQuery.h"
#include "SymbolPictures.h"
#include "Symbols.h"

namespace qor {

namespace {

struct DemoSymbol {
    const char* name;
    const char* description;
    SymbolFigure figure;
    SymbolColour colour;
};

const DemoSymbol kCatalogue[] = {
    {"Allergy", "Known allergy; see the warnings.", SymbolFigure::Triangle, {200, 30, 30}},
    {"Diabetes", "Diabetes mellitus under treatment.", SymbolFigure::Disc, {30, 80, 200}},
    {"Infection risk", "Take the hygiene precautions.", SymbolFigure::Cross, {30, 150, 60}},
    {"Pacemaker", "Carries a pacemaker: no MRI without clearance.", SymbolFigure::Square, {40, 40, 40}},
    {"Hearing impaired", "Speak clearly, face the patient.", SymbolFigure::Diamond, {230, 140, 20}},
    {"Interpreter needed", "Book an interpreter for visits.", SymbolFigure::Ring, {130, 50, 160}},
};

// The catalogue entry of each patient's symbols, its comment and how many days ago.
struct DemoRow {
    // Index into kCatalogue, so 0 to 5; reordering the catalogue changes the symbol of the rows
    // that point at it.
    int catalogueIndex;
    const char* comment;
    int daysAgo;
};

const DemoRow kDemoRows[] = {
    {0, "Penicillin.", 300},
    {1, "Type 2, tablets.", 200},
    {4, "", 30},
};

constexpr int kDemoPatients = 3;

// Søren's and Līga's symbols in their own casebooks: the catalogue entry, the comment in their
// edition's language, how many days ago.
struct DemoEditionSymbol {
    DemoEdition edition;
    int catalogueIndex;
    const char* comment;
    int daysAgo;
};

const DemoEditionSymbol kEditionSymbols[] = {
    {DemoEdition::Danish, 0, "Penicillin: udslæt.", 700},
    {DemoEdition::Latvian, 0, "Latekss: lietot nitrila cimdus.", 400},
};

QList<DemoEditionRow> EditionSymbols()
{
    QList<DemoEditionRow> rows;
    for (const DemoEditionSymbol& row : kEditionSymbols) {
        const DemoSymbol& symbol = kCatalogue[row.catalogueIndex];
        // The field values go by position: picture, name, comment, the same order as in
        // AddSymbolDemoData. The name stays in English; only the comment follows the edition.
        rows.append(
            {row.edition,
             row.daysAgo,
             {SymbolPicture(symbol.figure, symbol.colour), QString::fromUtf8(symbol.name), QString::fromUtf8(row.comment)}});
    }
    return rows;
}

void AddCatalogue(Database& database)
{
    SqlQuery types(database, QStringLiteral("SELECT journal_type_id FROM journal_types ORDER BY journal_type_id"));
    types.Exec();
    QList<int> typeIds;
    while (types.Next())
        typeIds << types.Value(0).toInt();
    // With the symbols in the outer loop, each journal type gets them in catalogue order, Allergy
    // at sort order 0 and Interpreter needed at 5.
    for (const DemoSymbol& symbol : kCatalogue) {
        const int symbolId = AddCatalogueSymbol(database, QString::fromUtf8(symbol.name),
                                                SymbolPicture(symbol.figure, symbol.colour),
                                                QString::fromUtf8(symbol.description));
        for (int typeId : typeIds)
            AddJournalTypeSymbol(database, typeId, symbolId);
    }
}

} // namespace

void AddSymbolDemoData(Database& database)
{
    const DemoCasebook author = FindDemoCasebook(database, QStringLiteral("Primary care"),
                                                 QString::fromUtf8("Vårdcentralen Norrby"), QStringLiteral("anna"));
    if (!author.IsComplete())
        return;
    const DataRowTable table(SymbolEngine().Module());
    // Either symbol rows or a catalogue entry is enough to stop, so a second run adds no
    // duplicates and a catalogue already in use is left alone.
    if (HasRows(database, table) ||
        SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM symbol_catalogue")).ExecScalar().toInt() > 0)
        return;
    AddCatalogue(database);
    for (int patientId : LivingDemoPatients(database, 0, kDemoPatients))
        for (const DemoRow& row : kDemoRows) {
            const DemoSymbol& symbol = kCatalogue[row.catalogueIndex];
            // Nine in the morning, daysAgo days before today: 30 for Hearing impaired against 200
            // and 300 makes it the newest of these three.
            const QDateTime date(Now().date().addDays(-row.daysAgo), QTime(9, 0));
            table.InsertVersion(database, WithOwnFields(DemoFirstVersion(database, table, author, patientId, date),
                                                        {SymbolPicture(symbol.figure, symbol.colour),
                                                         QString::fromUtf8(symbol.name), QString::fromUtf8(row.comment)}));
        }
    AddEditionDemoRows(database, table, EditionSymbols());
}

} // namespace qor
