#include "DatabaseUrl.h"

#include "StoreError.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace qor {

namespace {

constexpr auto kSqlitePrefix = QLatin1StringView("sqlite:");
constexpr auto kMemory = QLatin1StringView(":memory:");
constexpr int kLargestPort = 65535;

[[noreturn]] void FailUrl(const QString& url, const QString& problem)
{
    throw StoreError(StoreErrorKind::Connection, QStringLiteral("Invalid database URL '%1': %2").arg(RedactedUrl(url), problem));
}

DatabaseUrl ParseSqlite(const QString& url)
{
    DatabaseUrl parsed;
    parsed.kind = DatabaseKind::SQLite;
    const QString rest = url.mid(kSqlitePrefix.size());
    if (rest == kMemory)
        parsed.memory = true;
    else if (rest.isEmpty())
        FailUrl(url, QStringLiteral("no file"));
    else
        parsed.path = rest;
    return parsed;
}

int ParsePort(const QString& url, const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    if (!ok || port < 1 || port > kLargestPort)
        FailUrl(url, QStringLiteral("invalid port"));
    return port;
}

// A libpq keyword: the value quoted for the connection string. The driver turns ';' into
// spaces, so a value cannot hold one.
QString ConnectionKeyword(const QString& url, const QString& key, QString value)
{
    static const QRegularExpression keyword(QStringLiteral("^[a-z_]+$"));
    if (!keyword.match(key).hasMatch())
        FailUrl(url, QStringLiteral("invalid connection keyword '%1'").arg(key));
    if (value.contains(QLatin1Char(';')))
        FailUrl(url, QStringLiteral("the value of '%1' holds a ';'").arg(key));
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QStringLiteral("%1='%2'").arg(key, value);
}

DatabaseUrl ParsePostgres(const QString& url)
{
    const QUrl parts(url, QUrl::StrictMode);
    if (!parts.isValid())
        FailUrl(url, QStringLiteral("malformed"));
    DatabaseUrl parsed;
    parsed.kind = DatabaseKind::PostgreSQL;
    parsed.user = parts.userName(QUrl::FullyDecoded);
    parsed.password = parts.password(QUrl::FullyDecoded);
    parsed.host = parts.host(QUrl::FullyDecoded);
    parsed.port = parts.port(-1);
    parsed.database = parts.path(QUrl::FullyDecoded).mid(1);
    if (parsed.database.contains(QLatin1Char('/')))
        FailUrl(url, QStringLiteral("the path must be a single database name"));
    const QUrlQuery query(parts);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == u"host")
            parsed.host = value;
        else if (key == u"port")
            parsed.port = ParsePort(url, value);
        else
            parsed.options.append(ConnectionKeyword(url, key, value));
    }
    return parsed;
}

} // namespace

DatabaseUrl ParseDatabaseUrl(const QString& url)
{
    if (url.startsWith(kSqlitePrefix))
        return ParseSqlite(url);
    if (url.startsWith(u"postgresql://") || url.startsWith(u"postgres://"))
        return ParsePostgres(url);
    FailUrl(url, QStringLiteral("unknown kind of database; expected sqlite: or postgresql://"));
}

QString RedactedUrl(const QString& url)
{
    QString redacted = url;
    const qsizetype schemeEnd = redacted.indexOf(u"://");
    if (schemeEnd >= 0) {
        const qsizetype authority = schemeEnd + 3;
        const qsizetype queryStart = redacted.indexOf(QLatin1Char('?'), authority);
        // The last '@' before the query ends the user information, whatever the password holds.
        const qsizetype at = redacted.lastIndexOf(QLatin1Char('@'), queryStart < 0 ? -1 : queryStart - 1);
        if (at >= authority) {
            const qsizetype colon = redacted.indexOf(QLatin1Char(':'), authority);
            if (colon >= 0 && colon < at)
                redacted.replace(colon + 1, at - colon - 1, QStringLiteral("***"));
        }
    }
    static const QRegularExpression passwordItem(QStringLiteral("([?&]password=)[^&]*"));
    redacted.replace(passwordItem, QStringLiteral("\\1***"));
    return redacted;
}

} // namespace qor
