#include "ServerSettings.h"

#include "SqlQuery.h"

#include <QUrl>

namespace qor {

QString ServerSetting(Database& database, const QString& name)
{
    return SqlQuery(database, QStringLiteral("SELECT value FROM server_settings WHERE name = :name"))
        .Bind(QStringLiteral("name"), name)
        .ExecScalar()
        .toString();
}

void SetServerSetting(Database& database, const QString& name, const QString& value)
{
    SqlQuery(database, QStringLiteral("DELETE FROM server_settings WHERE name = :name"))
        .Bind(QStringLiteral("name"), name)
        .Exec();
    SqlQuery(database, QStringLiteral("INSERT INTO server_settings (name, value) VALUES (:name, :value)"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("value"), value)
        .Exec();
}

QString ServiceUrlSetting(Database& database, const QString& urlSetting, const QString& plainHttpSetting)
{
    return UsableServiceUrl(ServerSetting(database, urlSetting),
                            ServerSetting(database, plainHttpSetting).trimmed() == QLatin1String("True"));
}

QString UsableServiceUrl(const QString& text, bool plainHttp)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const bool schemeAllowed = url.scheme() == QLatin1String("https") || (plainHttp && url.scheme() == QLatin1String("http"));
    if (!url.isValid() || !schemeAllowed || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasFragment())
        return {};
    return url.toString(QUrl::FullyEncoded);
}

std::chrono::milliseconds ServiceDeadlineSetting(Database& database, const QString& name, std::chrono::milliseconds fallback)
{
    bool number = false;
    const qint64 milliseconds = ServerSetting(database, name).trimmed().toLongLong(&number);
    return number && milliseconds > 0 ? std::chrono::milliseconds(milliseconds) : fallback;
}

} // namespace qor
