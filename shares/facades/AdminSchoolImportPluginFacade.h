#pragma once

#include "FacadeOp.h"

// The pupil-import programs the server keeps (docs/protocol.md, AdminSchoolImportPlugin).
namespace qor::AdminSchoolImportPluginFacade {

inline constexpr FacadeCoClass kCoClass{"AdminSchoolImportPlugin"};

// Description (the import format's name), EXE (the program) and Signature (its detached Ed25519
// signature, 64 bytes), one row per program.
inline constexpr FacadeOp<FacadeDataSet()> GetImportPrograms{kCoClass, "GetImportPrograms", FacadeAccess::Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetImportPrograms};

} // namespace qor::AdminSchoolImportPluginFacade
