#pragma once

#include "FacadeOp.h"

// The ordered server address lists of the drug-database services (docs/protocol.md, AdminSIL):
// type 1 the Swedish service, type 2 the Danish one.
namespace qor::AdminSILFacade {

inline constexpr FacadeCoClass kCoClass{"AdminSIL"};

inline constexpr int kSILType = 1;
inline constexpr int kVEXType = 2;

// URLList (one URL a line, CR LF between) and TypeID of the type; one row when a list is stored.
inline constexpr FacadeOp<FacadeDataSet(int typeId)> GetServerUrls{kCoClass, "GetServerUrls", FacadeAccess::Read};
// Stores the inserted, changed or deleted list rows.
inline constexpr FacadeOp<void(FacadeDelta urls)> UpdateServerUrls{kCoClass, "UpdateServerUrls", FacadeAccess::Write};

// A list line that is no https address (http only where the installation allows it).
inline constexpr int kServerUrlNotUsableCode = 1829;
// A type other than 1 and 2, or a row whose type changed.
inline constexpr int kUnknownDrugDatabaseTypeCode = 1830;

inline constexpr FacadeOperationInfo kOperations[] = {GetServerUrls, UpdateServerUrls};

} // namespace qor::AdminSILFacade
