/*
 * Builds the embedded demo database, then changes its user rows directly through SQL and sets two
 * login switches in the registry.
 */
#include "SilentDemoLogin.h"

#include "Database.h"
#include "Registry.h"
#include "ScopedEnv.h"
#include "ServerAssembly.h"
#include "SessionFacadeOperations.h"
#include "SqlQuery.h"

namespace qor::test {

QString PrepareSilentDemoLogin(const QString& home, const QString& demoPassword)
{
    // Set before the path is asked for and kept to the end of the function, so that the steps
    // below run with `home` as QOR_HOME.
    ScopedEnv homeEnv("QOR_HOME", home.toUtf8());
    const QString path = DefaultEmbeddedDatabasePath();
    OpenEmbeddedServer(path, demoPassword);
    Database database(QStringLiteral("sqlite:") + path);
    // Frees the login name first: for the account "bo", a user "bo" becomes "bo-away", and then
    // "anna" becomes "bo" without two users sharing the name.
    SqlQuery(database, QStringLiteral("UPDATE users SET login_name = login_name || '-away' WHERE login_name = :account"))
        .Bind(QStringLiteral("account"), ProcessAccountName())
        .Exec();
    SqlQuery(database, QStringLiteral("UPDATE users SET login_name = :account WHERE login_name = 'anna'"))
        .Bind(QStringLiteral("account"), ProcessAccountName())
        .Exec();
    Registry registry(RegistryRoot::CurrentUser);
    const QString loginKey = QStringLiteral("\\software\\Kavlen\\Qor\\Login");
    registry.WriteBool(loginKey, QStringLiteral("Silent"), true);
    registry.WriteBool(loginKey, QStringLiteral("WinLogin"), true);
    return path;
}

} // namespace qor::test
