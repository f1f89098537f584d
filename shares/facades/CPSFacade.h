#pragma once

#include "FacadeOp.h"

// The outside patient-overview portal (docs/protocol.md, CPS): where the installation has put
// it. The client asks the portal's page with the ticket of AdminOrvex.GetAuthentTickets.
namespace qor::CPSFacade {

inline constexpr FacadeCoClass kCoClass{"CPS"};

// The portal's base address; empty while none is configured.
inline constexpr FacadeOp<QString()> GetPortalUrl{kCoClass, "GetPortalUrl", FacadeAccess::Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetPortalUrl};

} // namespace qor::CPSFacade
