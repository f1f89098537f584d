#include "RequestLog.h"

#include <QRegularExpression>

namespace qor {

Q_LOGGING_CATEGORY(lcFacadeRequests, "qor.server.request")
Q_LOGGING_CATEGORY(lcServer, "qor.server")

namespace {

QString LoggableName(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return identifier.match(name).hasMatch() ? name : QStringLiteral("?");
}

} // namespace

QString FormatCallName(const CallRecord& record)
{
    return LoggableName(record.coClass) + QLatin1Char('.') + LoggableName(record.operation);
}

QString FormatCallRecord(const CallRecord& record)
{
    return QStringLiteral("%1 user=%2 result=0x%3 ms=%4")
        .arg(FormatCallName(record))
        .arg(record.userId)
        .arg(QString::number(record.result, 16).toUpper().rightJustified(8, QLatin1Char('0')))
        .arg(record.duration.count());
}

void LogCall(const CallRecord& record)
{
    qCInfo(lcFacadeRequests).noquote() << FormatCallRecord(record);
}

} // namespace qor
