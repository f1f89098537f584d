#pragma once

#include "DrawGraphic.h"
#include "FacadeSession.h"

namespace qor {

class DataSet;

// The process's drawing symbols: every symbol of the server, read on first use and then only
// extended by single symbols fetched when an item names one the cache lacks.
class TDrawSymbolCache {
public:
    static TDrawSymbolCache& Instance();

    // The symbols (SymbolID, SymbolType, Name, Symbol, Active, Description), read once.
    DataSet& Symbols(const FacadeSession& session);
    // The symbol's picture and type; the symbol is fetched and appended when the cache lacks
    // it; none when the server has no such symbol; a null picture with the reason when its
    // picture does not decode.
    std::optional<TDrawSymbolPicture> Find(const FacadeSession& session, int symbolID);
    // Forgets every symbol (tests).
    void Clear();

private:
    std::unique_ptr<DataSet> m_symbols;
};

} // namespace qor
