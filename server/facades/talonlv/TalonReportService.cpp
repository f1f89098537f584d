#include "TalonReportService.h"

#include "ServerSettings.h"

#include <QLoggingCategory>
#include <QUrl>

#include <httplib.h>
#include <memory>

Q_LOGGING_CATEGORY(lcTalonReportService, "qor.server.talonreports")

namespace qor {

namespace {

std::unique_ptr<httplib::ClientImpl> ServiceClient(const QUrl& url)
{
    const std::string host = url.host().toStdString();
    std::unique_ptr<httplib::ClientImpl> client;
    if (url.scheme() == QLatin1StringView("https")) {
        auto tls = std::make_unique<httplib::SSLClient>(host, url.port(443));
        tls->enable_server_certificate_verification(true);
        client = std::move(tls);
    } else {
        client = std::make_unique<httplib::ClientImpl>(host, url.port(80));
    }
    client->set_connection_timeout(kTalonReportServiceTimeout);
    client->set_read_timeout(kTalonReportServiceTimeout);
    client->set_write_timeout(kTalonReportServiceTimeout);
    return client;
}

std::string ReportsPath(const QUrl& baseUrl)
{
    QByteArray path = baseUrl.path(QUrl::FullyEncoded).toLatin1();
    while (path.endsWith('/'))
        path.chop(1);
    return (path + "/reports").toStdString();
}

} // namespace

QString TalonReportServiceUrl(Database& database)
{
    return ServiceUrlSetting(database, QString(kTalonReportServiceUrlSetting), QString(kTalonReportServicePlainHttpSetting));
}

bool SendToTalonReportService(const QString& baseUrl, const QString& messageXml)
{
    const QUrl url(baseUrl, QUrl::StrictMode);
    const httplib::Result result =
        ServiceClient(url)->Post(ReportsPath(url), messageXml.toStdString(), "application/xml; charset=utf-8");
    const bool accepted = result && result->status >= 200 && result->status < 300;
    if (!accepted)
        qCWarning(lcTalonReportService).noquote()
            << QStringLiteral("The talon report service at %1 did not take a report: %2")
                   .arg(url.toDisplayString(), result ? QStringLiteral("HTTP status %1").arg(result->status)
                                                      : QString::fromStdString(httplib::to_string(result.error())));
    return accepted;
}

} // namespace qor
