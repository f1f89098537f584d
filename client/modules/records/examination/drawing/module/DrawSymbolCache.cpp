/*
 * Keeps one process-wide recordset of drawing symbols and decodes a symbol's picture from it on
 * request. Find gets the set through Symbols, looks for the ID and, when no record has it, fetches
 * that one symbol and appends it. Every lookup moves the cursor of the shared set, so a caller
 * walking the result of Symbols loses its place when Find runs.
 */
#include "DrawSymbolCache.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DrawFacade.h"
#include "FacadeProxy.h"

#include <QBuffer>
#include <QImageReader>

namespace qor {

namespace {

using namespace DrawFacade::Fields;

// A linear scan that leaves the cursor on the match for the caller to read; on false the cursor is
// past the end.
bool Locate(DataSet& symbols, int symbolID)
{
    for (symbols.First(); !symbols.Eof(); symbols.Next())
        if (symbols.FieldByName(kSymbolID).AsInteger() == symbolID)
            return true;
    return false;
}

} // namespace

TDrawSymbolCache& TDrawSymbolCache::Instance()
{
    static TDrawSymbolCache cache;
    return cache;
}

DataSet& TDrawSymbolCache::Symbols(const FacadeSession& session)
{
    if (!m_symbols)
        m_symbols = FacadeProxy::Call(session, DrawFacade::GetSymbols);
    return *m_symbols;
}

std::optional<TDrawSymbolPicture> TDrawSymbolCache::Find(const FacadeSession& session, int symbolID)
{
    DataSet& symbols = Symbols(session);
    if (!Locate(symbols, symbolID)) {
        const std::unique_ptr<DataSet> fetched = FacadeProxy::Call(session, DrawFacade::GetSymbol, symbolID);
        if (fetched->IsEmpty())
            return std::nullopt;
        fetched->First();
        symbols.Append();
        for (const QString& field : {kSymbolType, kName, kSymbol, kActive, kDescription})
            symbols.FieldByName(field).SetValue(fetched->FieldByName(field).Value());
        symbols.FieldByName(kSymbolID).SetAsInteger(symbolID);
        symbols.Post();
        // Finds the new record again by its ID, so the reads below do not depend on where Post
        // leaves the cursor.
        Locate(symbols, symbolID);
    }
    QByteArray bytes = symbols.FieldByName(kSymbol).AsBytes();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QImage picture = reader.read();
    return TDrawSymbolPicture{picture, symbols.FieldByName(kSymbolType).AsInteger(),
                              picture.isNull() ? reader.errorString() : QString()};
}

void TDrawSymbolCache::Clear()
{
    m_symbols.reset();
}

} // namespace qor
