#pragma once

#include "FacadeOp.h"

// The journal symbols as the console's symbol list edits them: every symbol with its picture,
// and the casebook types configured to use one (docs/protocol.md, AdminSymbolList).
namespace qor::AdminSymbolListFacade {

inline constexpr FacadeCoClass kCoClass{"AdminSymbolList"};
inline constexpr auto kClassId = "{4C203CA4-F679-49F0-85E3-AAD023DABE6C}";
using enum FacadeAccess;

// A symbol row without a name.
inline constexpr int kSymbolNameMissingCode = 1682;

// The symbol's row (SymbolID, Name, Description, Image), when it exists.
inline constexpr FacadeOp<FacadeDataSet(int symbolId)> GetSymbol{kCoClass, "GetSymbol", Read};
// Those fields without rows, for new symbols.
inline constexpr FacadeOp<FacadeDataSet()> GetSymbols{kCoClass, "GetSymbols", Read};
// Every symbol, by name.
inline constexpr FacadeOp<FacadeDataSet()> ReadSymbols{kCoClass, "ReadSymbols", Read};
// The inserted, changed and deleted symbols; answers the number of rows written. A deleted
// symbol leaves the casebook types that used it.
inline constexpr FacadeOp<int(FacadeDelta symbols)> UpdateSymbols{kCoClass, "UpdateSymbols", Write};
// Name of every casebook type configured to use the symbol, by name.
inline constexpr FacadeOp<FacadeDataSet(int symbolId)> GetSymbolJournalTypes{kCoClass, "GetSymbolJournalTypes", Read};

// The symbols a casebook type offers (SymbolID, Name, Description) in its order; a symbol joins
// the end or leaves the type and stays itself.
inline constexpr int kSymbolUnknownCode = 2313;
inline constexpr int kSymbolBoundCode = 2314;
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeSymbols{kCoClass, "GetJournalTypeSymbols", Read};
inline constexpr FacadeOp<void(int journalTypeId, int symbolId)> AddJournalTypeSymbol{kCoClass, "AddJournalTypeSymbol", Write};
inline constexpr FacadeOp<void(int journalTypeId, int symbolId)> RemoveJournalTypeSymbol{kCoClass, "RemoveJournalTypeSymbol",
                                                                                         Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetSymbol,
                                                      GetSymbols,
                                                      ReadSymbols,
                                                      UpdateSymbols,
                                                      GetSymbolJournalTypes,
                                                      GetJournalTypeSymbols,
                                                      AddJournalTypeSymbol,
                                                      RemoveJournalTypeSymbol};

} // namespace qor::AdminSymbolListFacade
