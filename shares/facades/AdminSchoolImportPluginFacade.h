#pragma once

#include "FacadeOp.h"

// The pupil-import programs the server keeps (docs/protocol.md, AdminSchoolImportPlugin).
namespace qor::AdminSchoolImportPluginFacade {

inline constexpr FacadeCoClass kCoClass{"AdminSchoolImportPlugin"};

// Description (the import format's name) and EXE (the program), one row per program.
inline constexpr FacadeOp<FacadeDataSet()> GetImportPrograms{kCoClass, "GetImportPrograms", FacadeAccess::Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetImportPrograms};

} // namespace qor::AdminSchoolImportPluginFacade
