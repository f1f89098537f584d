#pragma once

#include "FacadeOp.h"

// The console's shares: a share names one clinical module and is linked to casebook types
// (docs/protocol.md, AdminShare).
namespace qor {

inline constexpr int kShareInUseCode = 145;
inline constexpr int kShareNameInvalidCode = 1160;
inline constexpr int kShareModuleInvalidCode = 1161;
inline constexpr int kShareNotFoundCode = 1162;

// A share record: ShareID, ShareName (at most 50 characters), ModuleID (1 to 31).
inline constexpr auto kShareIdField = QLatin1StringView("ShareID");
inline constexpr auto kShareNameField = QLatin1StringView("ShareName");
inline constexpr auto kShareModuleIdField = QLatin1StringView("ModuleID");
inline constexpr int kShareNameLength = 50;

} // namespace qor

namespace qor::AdminShareFacade {

inline constexpr FacadeCoClass kCoClass{"AdminShare"};
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet()> GetShares{kCoClass, "GetShares", Read};
inline constexpr FacadeOp<void(int shareId)> DeleteShare{kCoClass, "DeleteShare", Write};
inline constexpr FacadeOp<FacadeDataSet(int shareId)> GetShare{kCoClass, "GetShare", Read};
// Stores the one changed record and answers its ShareID (the new one for an inserted record).
inline constexpr FacadeOp<int(FacadeDelta share)> SaveShare{kCoClass, "SaveShare", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetNewShare{kCoClass, "GetNewShare", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetShareModules{kCoClass, "GetShareModules", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetShares, DeleteShare, GetShare, SaveShare, GetNewShare, GetShareModules};

} // namespace qor::AdminShareFacade
