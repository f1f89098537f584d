#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

namespace qor {

class Database;
class Dispatcher;

// The symbol rows on the data-row engine (symbol_rows), whose seven operations the server
// registers with the other data-row modules.
const DataRowEngine& SymbolEngine();

// The symbol operations beyond the data-row engine's (SymbolFacade.h): the newest symbols of a
// casebook and the catalogue of a casebook type, both under read access to the journal type (15),
// and the patient's symbols of every journal type the session's unit may read.
void RegisterSymbolFacade(Dispatcher& dispatcher);

// The catalogue (symbol_catalogue), one list of symbols, and the symbols each journal type uses
// (journal_type_symbols), after the journal types.
QList<Migration> SymbolMigrations();

// Adds a symbol to the catalogue and answers its id.
int AddCatalogueSymbol(Database& database, const QString& name, const QByteArray& image, const QString& description);
// Lets the journal type use the symbol, after those it uses already.
void AddJournalTypeSymbol(Database& database, int journalTypeId, int symbolId);

} // namespace qor
