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
} // namespace Fields

// The printout types.
inline constexpr int kSchoolCasebook = 0;
inline constexpr int kChildCareCasebook = 1;
inline constexpr int kCasebookExport = 2;

using enum FacadeAccess;

// Every installed printout: TypeOfPrintout, Description, EXE (the library's bytes) and Signature
// (its detached Ed25519 signature, 64 bytes).
inline constexpr FacadeOp<FacadeDataSet()> GetPrintouts{kCoClass, "GetPrintouts", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetPrintouts};

} // namespace qor::ExternalPrintoutFacade
