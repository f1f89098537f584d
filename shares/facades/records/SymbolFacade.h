#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

// The symbols of a casebook: small pictures from the casebook type's catalogue, each a versioned
// journal row of the data-row engine on the co-class "Symbol", and the operations of its own:
// the newest symbols, the catalogue and the patient's symbols of every casebook (docs/protocol.md,
// Symbol).
namespace qor::SymbolFacade {

inline constexpr FacadeCoClass kCoClass{"Symbol"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{7C81BDF2-747D-4543-94D3-FEBB6DEAD0E4}";
// The symbol module's id in the client (miSymbol).
inline constexpr int kSymbolModuleID = 11;
using enum FacadeAccess;

namespace Fields {
// The picture: the bytes of an image file (BMP or PNG), drawn 32 by 32.
inline const QString kImage = QStringLiteral("Image");
inline const QString kName = QStringLiteral("Name");
inline const QString kComment = QStringLiteral("Comment");
// The catalogue besides Name and Image.
inline const QString kSymbolId = QStringLiteral("SymbolId");
inline const QString kDescription = QStringLiteral("Description");
} // namespace Fields

inline constexpr int kNameSize = 50;
inline constexpr int kPictureSize = 32;

// Image, Name, Comment in the table symbol_rows; client module 11.
DataRowModule SymbolModule();
// SymbolId, Name, Image, Description.
QList<FieldDef> CatalogueFields();

inline constexpr DataRowOperations kRows{kCoClass};

// At most MaxRows (>= 0) of the casebook's symbols the caller may read, newest DataDate first.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetLatestSymbols{kCoClass,
                                                                                                         "GetLatestSymbols",
                                                                                                         Read};
// The symbols offered in the casebook type, in catalogue order; read access to it (15).
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetSymbolCatalogue{kCoClass, "GetSymbolCatalogue", Read};

// The patient's symbols (newest versions, not deleted) in every journal type the session's unit
// may read, by journal type.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientSymbols{kCoClass, "GetPatientSymbols", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetLatestSymbols, GetSymbolCatalogue, GetPatientSymbols};

} // namespace qor::SymbolFacade
