#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcPersonRegister)

namespace qor {

class Database;

// The server settings (ServerSettings.h) that point the server at an outside person register.
// Without a URL the server has no register.
inline constexpr auto kPersonRegisterUrlSetting = QLatin1StringView("PersonRegisterURL");
inline constexpr auto kPersonRegisterTimeoutSetting = QLatin1StringView("PersonRegisterTimeoutMs");
// "True" lets the URL be plain http (a register on this machine or a trusted network); any other
// value leaves an http URL unused.
inline constexpr auto kPersonRegisterPlainHttpSetting = QLatin1StringView("PersonRegisterAllowPlainHttp");

inline constexpr std::chrono::milliseconds kDefaultPersonRegisterTimeout{5000};
inline constexpr qint64 kMostPersonRegisterAnswerSize = 1024 * 1024;

struct PersonRegisterConfig {
    QUrl baseUrl; // https (or http where allowed) with a host; persons are below it
    std::chrono::milliseconds timeout = kDefaultPersonRegisterTimeout; // connecting, and each read or write
    qint64 maxAnswerSize = kMostPersonRegisterAnswerSize;
};

// The register the server settings configure; nullopt when none is. A URL that is not https
// (or http with kPersonRegisterPlainHttpSetting) with a host, or a timeout that is not a
// positive number, is logged and leaves the server without a register.
std::optional<PersonRegisterConfig> ConfiguredPersonRegister(Database& database);

// Asks the register: POST <base>/persons with the form body "CodeNumber=<percent-encoded code
// number>" (application/x-www-form-urlencoded), so that the code number stays out of every
// access log, answered 200 with a PatientAttributes document or 404. Certificates of an https
// register are verified against the system's store.
class PersonRegisterClient {
public:
    explicit PersonRegisterClient(PersonRegisterConfig config);

    // The register's PatientAttributes document (UTF-8 XML) for the code number, as it came.
    // Empty for an empty code number and when the register knows none. Empty as well, with a
    // warning in the log that names neither the code number nor the answer, when the register
    // cannot be reached, times out, answers another status, more than the size limit, XML that
    // is not well formed, in another encoding, with a document type or with another root.
    QString PatientAttributes(const QString& codeNumber) const;

private:
    PersonRegisterConfig m_config;
};

} // namespace qor
