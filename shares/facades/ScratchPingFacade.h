#pragma once

#include "FacadeOp.h"

namespace qor::ScratchPingFacade {

inline constexpr FacadeCoClass kCoClass{"ScratchPing"};

inline constexpr FacadeOp<int(int value)> Ping{kCoClass, "Ping", FacadeAccess::Read};

inline constexpr FacadeOperationInfo kOperations[] = {Ping};

} // namespace qor::ScratchPingFacade
