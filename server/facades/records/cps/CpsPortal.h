#pragma once

#include <QLatin1StringView>

namespace qor {

class Dispatcher;

// The portal's server settings: its https address (http only with the second setting True).
// Without CPSPortalURL there is no portal.
inline constexpr auto kCpsPortalUrlSetting = QLatin1StringView("CPSPortalURL");
inline constexpr auto kCpsPortalPlainHttpSetting = QLatin1StringView("CPSPortalAllowPlainHttp");

// CPSFacade.h: the portal's address for every session, and AdminCPS (CpsSettings.h).
void RegisterCpsFacade(Dispatcher& dispatcher);

} // namespace qor
