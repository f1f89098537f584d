/*
 * Hands the server the symbol migrations, the symbol facade and the demo data.
 */
#include "ServerArea.h"

#include "SymbolDemoData.h"
#include "Symbols.h"

namespace qor {

ServerArea SymbolArea(const ServerModules&)
{
    return {.migrations = SymbolMigrations, .registerFacades = RegisterSymbolFacade, .addDemoData = AddSymbolDemoData};
}

} // namespace qor
