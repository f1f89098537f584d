#pragma once

#include <QString>

#include <chrono>

namespace qor {

class Database;

// The server settings (ServerSettings.h) that point the server at the health agency's service
// taking talon reports. Without a usable URL the service is off: a report stays in the outbox.
inline constexpr auto kTalonReportServiceUrlSetting = QLatin1StringView("TalonReportServiceURL");
// "True" lets the URL be plain http (a service on this machine or a trusted network).
inline constexpr auto kTalonReportServicePlainHttpSetting = QLatin1StringView("TalonReportServiceAllowPlainHttp");

// The deadline of a whole post to the service, in milliseconds (kTalonReportServiceDeadline unset).
inline constexpr auto kTalonReportServiceDeadlineSetting = QLatin1StringView("TalonReportServiceDeadlineMs");
inline constexpr std::chrono::milliseconds kTalonReportServiceDeadline{10000};

// The configured service's base URL; empty while the service is off.
QString TalonReportServiceUrl(Database& database);
// The configured deadline of a post.
std::chrono::milliseconds TalonReportServiceDeadline(Database& database);

// Hands the message, as the outbox keeps it, to the service: POST <base>/reports with the XML as
// body; any 2xx answer means the service took it. False, with a warning that does not name the
// message, when the service cannot be reached, has not answered by the deadline or answers
// otherwise. Certificates of an https service are verified.
bool SendToTalonReportService(const QString& baseUrl, const QString& messageXml, std::chrono::milliseconds deadline);

} // namespace qor
