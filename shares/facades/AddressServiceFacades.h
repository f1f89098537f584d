#pragma once

#include "FacadeOp.h"

// The outside address-download service (docs/protocol.md, AdminOrvex and AdminGantu): the
// ticket of the session's unit with which the client identifies itself to the service, and the
// service's address as the installation configures it. Both give no rows while nothing is
// configured.
namespace qor::AdminOrvexFacade {

inline constexpr FacadeCoClass kCoClass{"AdminOrvex"};

// EAN (the session unit's EID), AuthentTicket (Base64): the session's unit's row only.
inline constexpr FacadeOp<FacadeDataSet()> GetAuthentTickets{kCoClass, "GetAuthentTickets", FacadeAccess::Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetAuthentTickets};

} // namespace qor::AdminOrvexFacade

namespace qor::AdminGantuFacade {

inline constexpr FacadeCoClass kCoClass{"AdminGantu"};

// The service name of the address download.
inline const QString kAddressDownloadService = QStringLiteral("EANDownload");

// GantuService, URL and SenderEID (the EID whose "QorAddress" messages may change the register;
// empty for none) of the configured services.
inline constexpr FacadeOp<FacadeDataSet()> GetServices{kCoClass, "GetServices", FacadeAccess::Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetServices};

} // namespace qor::AdminGantuFacade
