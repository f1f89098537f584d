#pragma once

#include "FacadeOp.h"

// The register of external modules ("Integrated software") and the units that offer each
// (docs/protocol.md, AdminExtModule).
namespace qor::AdminExtModuleFacade {

inline constexpr FacadeCoClass kCoClass{"AdminExtModule"};
using enum FacadeAccess;

// Deleting a module that units still offer.
inline constexpr int kExtModuleInUseCode = 1188;
// A unit or module id that names none.
inline constexpr int kExtModuleOrUnitNotFoundCode = 1189;

inline constexpr FacadeOp<FacadeDataSet(int extModuleId)> GetExtModule{kCoClass, "GetExtModule", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewExtModules{kCoClass, "GetNewExtModules", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetExtModules{kCoClass, "GetExtModules", Read};
inline constexpr FacadeOp<void(FacadeDelta modules)> SaveExtModules{kCoClass, "SaveExtModules", Write};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitExtModules{kCoClass, "GetUnitExtModules", Read};
inline constexpr FacadeOp<void(int extModuleId, int unitId)> AddUnitExtModule{kCoClass, "AddUnitExtModule", Write};
inline constexpr FacadeOp<void(int extModuleId, int unitId)> RemoveUnitExtModule{kCoClass, "RemoveUnitExtModule", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetExtModule,      GetNewExtModules, GetExtModules,      SaveExtModules,
                                                      GetUnitExtModules, AddUnitExtModule, RemoveUnitExtModule};

} // namespace qor::AdminExtModuleFacade
