#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcSmsService)

namespace qor {

class Database;

// The server settings (ServerSettings.h) that point the server at an outside SMS service.
// Without a URL the server has no service: records are stored unsent.
inline constexpr auto kSmsServiceUrlSetting = QLatin1StringView("SMSServiceURL");
// "True" lets the URL be plain http (a service on this machine or a trusted network).
inline constexpr auto kSmsServicePlainHttpSetting = QLatin1StringView("SMSServiceAllowPlainHttp");

inline constexpr std::chrono::milliseconds kSmsServiceTimeout{5000};

struct SmsServiceConfig {
    QUrl baseUrl; // https (or http where allowed) with a host; messages are posted below it
};

// The service the server settings configure; nullopt when none is. A URL that is not https (or
// http with kSmsServicePlainHttpSetting) with a host and without user, query or fragment is
// logged and leaves the server without a service.
std::optional<SmsServiceConfig> ConfiguredSmsService(Database& database);

struct OutgoingSms {
    QString phoneNumber;
    QString text;
};

// Hands one message to the service: POST <base>/messages with the form body
// "To=<number>&Text=<text>" (percent-encoded UTF-8); any 2xx answer means the service took it.
// False, with a warning that names neither number nor text, when it cannot be reached, times
// out or answers otherwise. Certificates of an https service are verified.
bool SendToSmsService(const SmsServiceConfig& config, const OutgoingSms& message);

} // namespace qor
