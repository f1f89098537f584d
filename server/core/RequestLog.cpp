#include "RequestLog.h"

namespace qor {

Q_LOGGING_CATEGORY(lcFacadeRequests, "qor.server.request")
Q_LOGGING_CATEGORY(lcServer, "qor.server")

namespace {

constexpr qsizetype kMostLoggedNameLength = 64;

// A letter, a digit or an underscore of ASCII; a digit only after the first character.
bool IsIdentifierCharacter(QChar c, bool first)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_' || (!first && u >= u'0' && u <= u'9');
}

bool IsLoggableName(const QString& name)
{
    if (name.isEmpty() || name.size() > kMostLoggedNameLength)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsIdentifierCharacter(name[i], i == 0))
            return false;
    }
    return true;
}

void AppendLoggableName(QString& line, const QString& name)
{
    if (IsLoggableName(name))
        line += name;
    else
        line += QLatin1Char('?');
}

} // namespace

QString FormatCallName(const CallRecord& record)
{
    QString name;
    name.reserve(record.coClass.size() + record.operation.size() + 1);
    AppendLoggableName(name, record.coClass);
    name += QLatin1Char('.');
    AppendLoggableName(name, record.operation);
    return name;
}

QString FormatCallRecord(const CallRecord& record)
{
    QString line = FormatCallName(record);
    line.reserve(line.size() + 48);
    line += QLatin1StringView(" user=");
    line += QString::number(record.userId);
    line += QLatin1StringView(" result=0x");
    const QString result = QString::number(record.result, 16).toUpper();
    line += QString(8 - result.size(), QLatin1Char('0'));
    line += result;
    line += QLatin1StringView(" ms=");
    line += QString::number(record.duration.count());
    return line;
}

void LogCall(const CallRecord& record)
{
    qCInfo(lcFacadeRequests).noquote() << FormatCallRecord(record);
}

} // namespace qor
