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

// The settings with which the server reaches the portal, as the console edits them.
namespace qor::AdminCPSFacade {

inline constexpr FacadeCoClass kCoClass{"AdminCPS"};

// What a set ticket reads as; sent back unchanged, it keeps the stored ticket.
inline const QString kTicketPlaceholder = QStringLiteral("********");

// HCOID, CPSTicket, URL (the portal's address), CPSID, PatientAdmURL, HCOTicket; one row when
// settings exist. A set ticket reads as kTicketPlaceholder, never as itself.
inline constexpr FacadeOp<FacadeDataSet()> GetCPSInfo{kCoClass, "GetCPSInfo", FacadeAccess::Read};
// Stores the inserted or changed settings row (a deleted row removes the settings).
inline constexpr FacadeOp<void(FacadeDelta settings)> UpdateCPSInfo{kCoClass, "UpdateCPSInfo", FacadeAccess::Write};

// A portal or patient administration address that is no https address.
inline constexpr int kCpsAddressNotUsableCode = 1827;
// A text longer than its field takes.
inline constexpr int kCpsTextTooLongCode = 1828;

inline constexpr FacadeOperationInfo kOperations[] = {GetCPSInfo, UpdateCPSInfo};

} // namespace qor::AdminCPSFacade
