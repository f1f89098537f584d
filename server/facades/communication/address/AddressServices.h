#pragma once

#include "Migrations.h"

#include <QLatin1StringView>

namespace qor {

class Dispatcher;

// The address download service's server settings: its https page (http only with the second
// setting True) and the EID of the sender whose address messages may change the register.
// Without AddressDownloadURL there is no service.
inline constexpr auto kAddressDownloadUrlSetting = QLatin1StringView("AddressDownloadURL");
inline constexpr auto kAddressDownloadPlainHttpSetting = QLatin1StringView("AddressDownloadAllowPlainHttp");
inline constexpr auto kAddressServiceEidSetting = QLatin1StringView("AddressServiceEID");
// The e-service portal's address, as the address download's.
inline constexpr auto kEServicePortalUrlSetting = QLatin1StringView("EServicePortalURL");
inline constexpr auto kEServicePortalPlainHttpSetting = QLatin1StringView("EServicePortalAllowPlainHttp");

// unit_authent_tickets: each unit's ticket for the service, none at first.
Migration AddressServiceMigration();

// AdminOrvex.GetAuthentTickets (the session's unit's ticket only), AdminGantu.GetServices and
// UpdateServices (a system administrator's).
void RegisterAddressServiceFacades(Dispatcher& dispatcher);

} // namespace qor
