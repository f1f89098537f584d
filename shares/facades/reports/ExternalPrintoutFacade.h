#pragma once

#include "FacadeOp.h"

#include <QLatin1StringView>

// The casebook printout libraries installed at the server, each of one printout type, stored with
// their detached signatures (docs/protocol.md, ExternalPrintout).
namespace qor::ExternalPrintoutFacade {

inline constexpr FacadeCoClass kCoClass{"ExternalPrintout"};

// The field names of the printout rows, which server and client spell alike.
namespace Fields {
inline constexpr QLatin1StringView kTypeOfPrintout("TypeOfPrintout");
inline constexpr QLatin1StringView kDescription("Description");
inline constexpr QLatin1StringView kExe("EXE");
inline constexpr QLatin1StringView kSignature("Signature");
inline constexpr QLatin1StringView kExternalPrintoutId("ExternalPrintoutID");
inline constexpr QLatin1StringView kName("Name");
inline constexpr QLatin1StringView kVer("Ver");
inline constexpr QLatin1StringView kGuid("Guid");
// The library as the console's upkeep names it.
inline constexpr QLatin1StringView kAdminExe("Exe");
} // namespace Fields

// The printout types.
inline constexpr int kSchoolCasebook = 0;
inline constexpr int kChildCareCasebook = 1;
inline constexpr int kCasebookExport = 2;

using enum FacadeAccess;

// Every installed printout: TypeOfPrintout, Description, EXE (the library's bytes) and Signature
// (its detached Ed25519 signature, 64 bytes).
inline constexpr FacadeOp<FacadeDataSet()> GetPrintouts{kCoClass, "GetPrintouts", Read};

// The console's upkeep, for administrators only (197). A printout is installed with its
// signature at the server; the console lists and removes them: any other change is 1800.
inline constexpr int kPrintoutChangeRefusedCode = 1800;

// The printout's ExternalPrintoutID, Name, Description, Ver, TypeOfPrintout, Guid, Exe (its
// library) and Signature; no row for an unknown id.
inline constexpr FacadeOp<FacadeDataSet(int externalPrintoutId)> GetExternalPrintout{kCoClass, "GetExternalPrintout", Read};
// Every printout without its library, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetExternalPrintouts{kCoClass, "GetExternalPrintouts", Read};
// Removes the printouts the delta deletes.
inline constexpr FacadeOp<void(FacadeDelta printouts)> UpdateExternalPrintouts{kCoClass, "UpdateExternalPrintouts", Write};

// A printout brought by a register file is installed with its library and the library's detached
// signature, which the client verifies before it runs the library: 2140 without either.
inline constexpr int kPrintoutUnsignedCode = 2140;
// A library above kMaxPrintoutLibraryBytes is 2141.
inline constexpr int kPrintoutTooLargeCode = 2141;
inline constexpr qsizetype kMaxPrintoutLibraryBytes = 64 * 1024 * 1024;
// The fields of GetExternalPrintout and Signature, no row: the shape of a printout to install.
inline constexpr FacadeOp<FacadeDataSet()> GetNewExternalPrintout{kCoClass, "GetNewExternalPrintout", Read};
// Installs the delta's new printouts, for system administrators only (197); the id of the last.
// A changed or deleted row is 1800, nothing written.
inline constexpr FacadeOp<int(FacadeDelta printouts)> SaveExternalPrintout{kCoClass, "SaveExternalPrintout", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetPrintouts,           GetExternalPrintout,
                                                      GetExternalPrintouts,   UpdateExternalPrintouts,
                                                      GetNewExternalPrintout, SaveExternalPrintout};

} // namespace qor::ExternalPrintoutFacade
