#pragma once

#include <QString>

#include <chrono>

namespace qor {

class Database;

// The server settings (ServerSettings.h) that point the server at the service taking the Danish
// invoices and collective bills. Without a usable URL the service is off and nothing is sent.
inline constexpr auto kEDkBillingServiceUrlSetting = QLatin1StringView("EDkBillingServiceURL");
// "True" lets the URL be plain http (a service on this machine or a trusted network).
inline constexpr auto kEDkBillingServicePlainHttpSetting = QLatin1StringView("EDkBillingServiceAllowPlainHttp");

// The deadline of a whole post to the service, in milliseconds (kEDkBillingServiceDeadline unset).
inline constexpr auto kEDkBillingServiceDeadlineSetting = QLatin1StringView("EDkBillingServiceDeadlineMs");
inline constexpr std::chrono::milliseconds kEDkBillingServiceDeadline{10000};

// The configured service's base URL; empty while the service is off.
QString EDkBillingServiceUrl(Database& database);

} // namespace qor
