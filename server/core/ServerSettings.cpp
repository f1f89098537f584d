#include "ServerSettings.h"

#include "SqlQuery.h"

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
    SqlQuery(database, QStringLiteral("DELETE FROM server_settings WHERE name = :name")).Bind(QStringLiteral("name"), name).Exec();
    SqlQuery(database, QStringLiteral("INSERT INTO server_settings (name, value) VALUES (:name, :value)"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("value"), value)
        .Exec();
}

} // namespace qor
