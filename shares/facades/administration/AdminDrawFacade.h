#pragma once

#include "FacadeOp.h"

// The two registers of pictures for drawings as the console's drawing image list edits them:
// the background (body) images and the drawing symbols (docs/protocol.md, AdminDraw).
namespace qor::AdminDrawFacade {

inline constexpr FacadeCoClass kCoClass{"AdminDraw"};
inline constexpr auto kClassId = "{9DA5ACC7-E668-4CCD-840B-411A22E269DC}";
using enum FacadeAccess;

// A background or symbol row without a name or a picture.
inline constexpr int kDrawImageIncompleteCode = 1683;
// A deleted background or symbol that drawings or templates still use.
inline constexpr int kDrawImageInUseCode = 1684;

// ImageID, Name, Image, ImageType, Active, Description, ImageData (the document of what the
// background carries, such as a point map; empty for none) without rows, for new backgrounds.
inline constexpr FacadeOp<FacadeDataSet()> GetNewImage{kCoClass, "GetNewImage", Read};
// Those fields of the background, when it exists.
inline constexpr FacadeOp<FacadeDataSet(int imageId)> GetDrawImage{kCoClass, "GetDrawImage", Read};
// ImageID, Name, Active, Description of every background, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetDrawImages{kCoClass, "GetDrawImages", Read};
// The inserted, changed and deleted backgrounds; answers the number of rows written.
inline constexpr FacadeOp<int(FacadeDelta images)> SaveImage{kCoClass, "SaveImage", Write};
// SymbolID, SymbolType, Name, Symbol, Active, Description without rows, for new symbols.
inline constexpr FacadeOp<FacadeDataSet()> GetNewSymbol{kCoClass, "GetNewSymbol", Read};
// Those fields of the symbol, when it exists.
inline constexpr FacadeOp<FacadeDataSet(int symbolId)> GetDrawSymbol{kCoClass, "GetDrawSymbol", Read};
// SymbolID, Name, Active, Description, SymbolType of every symbol, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetDrawSymbols{kCoClass, "GetDrawSymbols", Read};
// The inserted, changed and deleted symbols; answers the number of rows written.
inline constexpr FacadeOp<int(FacadeDelta symbols)> SaveSymbol{kCoClass, "SaveSymbol", Write};

// A binding of a casebook type or a background that does not exist.
inline constexpr int kJournalTypeImageUnknownCode = 2023;

// ImageID, Name, Description of the backgrounds the casebook type offers, by name.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeImages{kCoClass, "GetJournalTypeImages", Read};
// Offers the background to the casebook type (once).
inline constexpr FacadeOp<void(int journalTypeId, int imageId)> AddJournalTypeImage{kCoClass, "AddJournalTypeImage", Write};
// No longer offers it; the background stays in the register.
inline constexpr FacadeOp<void(int journalTypeId, int imageId)> RemoveJournalTypeImage{kCoClass, "RemoveJournalTypeImage", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetNewImage,    GetDrawImage, GetDrawImages,        SaveImage,           GetNewSymbol,          GetDrawSymbol,
    GetDrawSymbols, SaveSymbol,   GetJournalTypeImages, AddJournalTypeImage, RemoveJournalTypeImage};

} // namespace qor::AdminDrawFacade
