/*
 * Serves the symbol catalogue and a patient's symbols, and defines the tables of the catalogue.
 * Symbol rows come from the engine behind SymbolEngine, so the handlers for them only pass the
 * call on; the catalogue is read here with its own query. AddCatalogueSymbol and
 * AddJournalTypeSymbol work as a pair: a symbol shows up in a journal type's catalogue once the
 * second has linked it. The migrations build that split between symbols and links out of a table
 * with one catalogue per type.
 */
#include "Symbols.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Database.h"
#include "Dispatcher.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "SymbolFacade.h"

namespace qor {

namespace {

using namespace SymbolFacade;

// Hands the call to the engine unchanged; a maxRows of 0 answers no rows, and -1 ends in a
// protocol violation.
FacadeDataSet LatestSymbols(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    return SymbolEngine().GetMiniDataRows(context, patientId, journalTypeId, maxRows);
}

FacadeDataSet Catalogue(CallContext& context, int journalTypeId)
{
    // Comes before the query, so a unit without read access gets an error, not an empty list.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // The join leaves out symbols not linked to the type, and symbol_id settles the order where
    // sort orders are equal.
    SqlQuery query(context.Db(), QStringLiteral("SELECT s.symbol_id AS SymbolId, s.name AS Name, s.image AS Image, "
                                                "s.description AS Description FROM symbol_catalogue s "
                                                "JOIN journal_type_symbols t ON t.symbol_id = s.symbol_id "
                                                "WHERE t.journal_type_id = :type ORDER BY t.sort_order, s.symbol_id"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, CatalogueFields());
}

// The identity of the rebuilt catalogue continues after the ids it kept.
void ContinueSymbolIds(Database& database)
{
    // Inserting rows with their ids does not move a PostgreSQL sequence. With false as its third
    // argument, setval makes the given value the next one handed out: 8 after a highest id of 7, 1
    // for an empty table. Other database kinds skip this.
    if (database.Kind() == DatabaseKind::PostgreSQL)
        SqlQuery(database, QStringLiteral("SELECT setval(pg_get_serial_sequence('symbol_catalogue', 'symbol_id'), "
                                          "COALESCE(MAX(symbol_id), 0) + 1, false) FROM symbol_catalogue"))
            .Exec();
}

} // namespace

int AddCatalogueSymbol(Database& database, const QString& name, const QByteArray& image, const QString& description)
{
    // RETURNING gives the new id in the same statement, so no second query has to find it.
    return SqlQuery(database, QStringLiteral("INSERT INTO symbol_catalogue (name, image, description) "
                                             "VALUES (:name, :image, :description) RETURNING symbol_id"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("image"), image)
        .Bind(QStringLiteral("description"), description)
        .ExecScalar()
        .toInt();
}

void AddJournalTypeSymbol(Database& database, int journalTypeId, int symbolId)
{
    // COUNT(*) answers a row even for a type without symbols, so the first symbol gets sort order
    // 0 and the third 2. Linking the same pair twice breaks the primary key.
    SqlQuery(database, QStringLiteral("INSERT INTO journal_type_symbols (journal_type_id, symbol_id, sort_order) "
                                      "SELECT :type, :symbol, COUNT(*) FROM journal_type_symbols WHERE journal_type_id = :type"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("symbol"), symbolId)
        .Exec();
}

const DataRowEngine& SymbolEngine()
{
    // Built on the first call and shared by the later ones, so callers may keep the reference
    // while the server runs.
    static const DataRowEngine engine(SymbolModule());
    return engine;
}

void RegisterSymbolFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetLatestSymbols, FacadeCaller::UnitData, LatestSymbols);
    dispatcher.Register(GetSymbolCatalogue, FacadeCaller::UnitData, Catalogue);
    dispatcher.Register(GetPatientSymbols, FacadeCaller::UnitData, [](CallContext& context, int patientId) {
        return SymbolEngine().GetPatientDataRows(context, patientId);
    });
}

QList<Migration> SymbolMigrations()
{
    // Version 2 keeps the symbol ids and does not merge equal names: symbol 7 of type 2 at sort
    // order 1 becomes catalogue row 7 and the link (2, 7, 1). The renames must come before
    // journal_type_symbols is created, whose foreign key names symbol_catalogue, and the old table
    // may go only when its links are copied.
    return {{QStringLiteral("symbol"),
             1,
             QStringLiteral("symbol catalogue of the journal types"),
             {QStringLiteral("CREATE TABLE symbol_catalogue (symbol_id {id}, "
                             "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                             "sort_order INTEGER NOT NULL, name VARCHAR(50) NOT NULL, image {blob}, "
                             "description TEXT NOT NULL DEFAULT '')"),
              QStringLiteral("CREATE INDEX symbol_catalogue_type ON symbol_catalogue (journal_type_id, sort_order)")},
             {}},
            {QStringLiteral("symbol"),
             2,
             QStringLiteral("one symbol catalogue, bound to the journal types"),
             {QStringLiteral("CREATE TABLE symbol_catalogue_shared (symbol_id {id}, name VARCHAR(50) NOT NULL, "
                             "image {blob}, description TEXT NOT NULL DEFAULT '')"),
              QStringLiteral("INSERT INTO symbol_catalogue_shared (symbol_id, name, image, description) "
                             "SELECT symbol_id, name, image, description FROM symbol_catalogue ORDER BY symbol_id"),
              QStringLiteral("ALTER TABLE symbol_catalogue RENAME TO symbol_catalogue_by_type"),
              QStringLiteral("ALTER TABLE symbol_catalogue_shared RENAME TO symbol_catalogue"),
              QStringLiteral("CREATE TABLE journal_type_symbols ("
                             "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                             "symbol_id INTEGER NOT NULL REFERENCES symbol_catalogue (symbol_id), "
                             "sort_order INTEGER NOT NULL, PRIMARY KEY (journal_type_id, symbol_id))"),
              QStringLiteral("INSERT INTO journal_type_symbols (journal_type_id, symbol_id, sort_order) "
                             "SELECT journal_type_id, symbol_id, sort_order FROM symbol_catalogue_by_type"),
              QStringLiteral("DROP TABLE symbol_catalogue_by_type"),
              QStringLiteral("CREATE INDEX journal_type_symbols_order ON journal_type_symbols (journal_type_id, sort_order)")},
             ContinueSymbolIds}};
}

} // namespace qor
