/*
 * Reads the talon report service's URL and deadline from the server settings and posts one report
 * at a time. A sender takes both values first, so the post itself needs no database.
 */
#include "TalonReportService.h"

#include "ServerSettings.h"
#include "ServicePost.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTalonReportService, "qor.server.talonreports")

namespace qor {

QString TalonReportServiceUrl(Database& database)
{
    return ServiceUrlSetting(database, QString(kTalonReportServiceUrlSetting), QString(kTalonReportServicePlainHttpSetting));
}

std::chrono::milliseconds TalonReportServiceDeadline(Database& database)
{
    return ServiceDeadlineSetting(database, QString(kTalonReportServiceDeadlineSetting), kTalonReportServiceDeadline);
}

bool SendToTalonReportService(const QString& baseUrl, const QString& messageXml, std::chrono::milliseconds deadline)
{
    // The body is UTF-8 bytes, as the charset in the content type promises.
    const ServicePostAnswer answer = PostToService(baseUrl, QByteArrayLiteral("/reports"), messageXml.toUtf8(),
                                                   "application/xml; charset=utf-8", deadline);
    // Each failure ends as a warning and false; nothing is retried here.
    if (!answer.taken)
        qCWarning(lcTalonReportService).noquote() << QStringLiteral("The talon report service at %1").arg(answer.failure);
    return answer.taken;
}

} // namespace qor
