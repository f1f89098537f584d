/*
 * Reads the service URL from the server settings and posts single messages to it as a web form.
 * ConfiguredSmsService lets through only URLs that pass the checks here, and SendToSmsService
 * builds the client, path and body from such a URL for each message. Nothing is kept between
 * calls, so a changed setting counts from the next ConfiguredSmsService call. An unusable URL or a
 * message not taken ends in a logged warning and an empty or false result.
 */
#include "SmsService.h"

#include "ServerSettings.h"

#include <httplib.h>
#include <memory>

Q_LOGGING_CATEGORY(lcSmsService, "qor.server.sms")

namespace qor {

namespace {

bool IsUsableServiceUrl(const QUrl& url, bool plainHttpAllowed)
{
    const bool https = url.scheme() == QLatin1StringView("https");
    const bool http = plainHttpAllowed && url.scheme() == QLatin1StringView("http");
    return url.isValid() && (https || http) && !url.host().isEmpty() && url.userInfo().isEmpty() && !url.hasQuery() &&
           !url.hasFragment();
}

// Expects a URL that passed IsUsableServiceUrl: any scheme other than https gets the plain client.
// A port missing from the URL becomes 443 or 80.
std::unique_ptr<httplib::ClientImpl> ServiceClient(const QUrl& url)
{
    const bool secure = url.scheme() == QLatin1StringView("https");
    const std::string host = url.host().toStdString();
    std::unique_ptr<httplib::ClientImpl> client;
    if (secure) {
        auto tls = std::make_unique<httplib::SSLClient>(host, url.port(443));
        tls->enable_server_certificate_verification(true);
        client = std::move(tls);
    } else {
        client = std::make_unique<httplib::ClientImpl>(host, url.port(80));
    }
    // The limits apply to connecting, reading and writing separately, so one message can take
    // longer than a single timeout.
    client->set_connection_timeout(kSmsServiceTimeout);
    client->set_read_timeout(kSmsServiceTimeout);
    client->set_write_timeout(kSmsServiceTimeout);
    return client;
}

std::string MessagesPath(const QUrl& baseUrl)
{
    // Trailing slashes go first, so "/sms" and "/sms/" both give "/sms/messages", and an empty
    // path gives "/messages".
    QByteArray path = baseUrl.path(QUrl::FullyEncoded).toLatin1();
    while (path.endsWith('/'))
        path.chop(1);
    return (path + "/messages").toStdString();
}

std::string MessageForm(const OutgoingSms& message)
{
    // Encoding keeps "&" and "=" in a text from splitting the form, and turns the "+" of "+46 70"
    // into "%2B", since form decoding would read a bare "+" as a space.
    return ("To=" + QUrl::toPercentEncoding(message.phoneNumber) + "&Text=" + QUrl::toPercentEncoding(message.text))
        .toStdString();
}

} // namespace

std::optional<SmsServiceConfig> ConfiguredSmsService(Database& database)
{
    const QString urlText = ServerSetting(database, QString(kSmsServiceUrlSetting)).trimmed();
    if (urlText.isEmpty())
        return std::nullopt;
    // Strict parsing leaves a malformed URL invalid instead of repairing it, so the check below
    // refuses it.
    const QUrl url(urlText, QUrl::StrictMode);
    // The comparison is exact after trimming: "true" or "1" leaves plain http off.
    const bool plainHttp = ServerSetting(database, QString(kSmsServicePlainHttpSetting)).trimmed() == QLatin1StringView("True");
    if (!IsUsableServiceUrl(url, plainHttp)) {
        qCWarning(lcSmsService).noquote()
            << QStringLiteral("The setting %1 is not an https URL (http only with %2 True) with a host and without "
                              "user, query or fragment: the server has no SMS service")
                   .arg(kSmsServiceUrlSetting, kSmsServicePlainHttpSetting);
        return std::nullopt;
    }
    return SmsServiceConfig{url};
}

bool SendToSmsService(const SmsServiceConfig& config, const OutgoingSms& message)
{
    const httplib::Result result = ServiceClient(config.baseUrl)
                                       ->Post(MessagesPath(config.baseUrl), MessageForm(message),
                                              "application/x-www-form-urlencoded");
    // The result is empty when no answer came, so it is tested before its status is read. A
    // redirect such as 302 counts as not taken.
    const bool accepted = result && result->status >= 200 && result->status < 300;
    if (!accepted) {
        const QString answer = result ? QStringLiteral("HTTP status %1").arg(result->status)
                                      : QString::fromStdString(httplib::to_string(result.error()));
        qCWarning(lcSmsService).noquote()
            << QStringLiteral("The SMS service at %1 did not take a message: %2").arg(config.baseUrl.toDisplayString(), answer);
    }
    return accepted;
}

} // namespace qor
