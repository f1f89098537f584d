#pragma once

#include "DataRowEngine.h"
#include "Migrations.h"

namespace qor {

class Dispatcher;

// The symbol rows on the data-row engine (symbol_rows), whose seven operations the server
// registers with the other data-row modules.
const DataRowEngine& SymbolEngine();

// The symbol operations beyond the data-row engine's (SymbolFacade.h): the newest symbols of a
// casebook and the catalogue of a casebook type, both under read access to the journal type (15),
// and the patient's symbols of every journal type the session's unit may read.
void RegisterSymbolFacade(Dispatcher& dispatcher);

// The catalogue (symbol_catalogue), after the journal types.
QList<Migration> SymbolMigrations();

} // namespace qor
