#include "LoginSettings.h"

#include "Error.h"
#include "RegItem.h"
#include "ZVSettings.h"

#include <QLoggingCategory>
#include <memory>

namespace qor {
namespace {

Q_LOGGING_CATEGORY(lcLogin, "qor.login")

const QString kSilent = QStringLiteral("Silent");
const QString kWinLogin = QStringLiteral("WinLogin");
const QString kLastServer = QStringLiteral("LastServer");
const QString kLastUser = QStringLiteral("LastUser");
const QString kServers = QStringLiteral("Servers");

QString TextOf(const TRegItem& branch, const QString& name)
{
    const TRegItem* item = branch.Find(name);
    return item ? item->GetValueText().trimmed() : QString();
}

// An integer other than 0, or the text "true" in any case.
bool FlagOf(const TRegItem& branch, const QString& name)
{
    const QString text = TextOf(branch, name);
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? number != 0 : text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0;
}

void WriteText(TRegItem& branch, const QString& name, const QString& value)
{
    bool create = true;
    TRegItem* item = branch.FindOrAdd(name, create);
    item->SetDataType(TRegDataType::dtString);
    item->SetValue(value);
}

bool ContainsServer(const QStringList& servers, const QString& server)
{
    return servers.contains(server, Qt::CaseInsensitive);
}

} // namespace

QStringList LoginSettings::ServerChoices() const
{
    QStringList choices{QString::fromLatin1(kEmbeddedServerName)};
    for (const QString& server : servers) {
        if (!ContainsServer(choices, server))
            choices.append(server);
    }
    if (!lastServer.isEmpty() && !ContainsServer(choices, lastServer))
        choices.append(lastServer);
    return choices;
}

QString LoginSettings::PreferredServer() const
{
    return lastServer.isEmpty() ? QString::fromLatin1(kEmbeddedServerName) : lastServer;
}

LoginSettings ReadLoginSettings(const TRegItem& loginBranch)
{
    LoginSettings settings;
    if (const TRegItem* servers = loginBranch.Find(kServers)) {
        for (const QString& server : servers->ReadArray()) {
            if (!server.trimmed().isEmpty())
                settings.servers.append(server.trimmed());
        }
    }
    settings.lastServer = TextOf(loginBranch, kLastServer);
    settings.lastUser = TextOf(loginBranch, kLastUser);
    settings.silent = FlagOf(loginBranch, kSilent);
    settings.winLogin = FlagOf(loginBranch, kWinLogin);
    return settings;
}

void RememberLogin(TRegItem& loginBranch, const QString& server, const QString& userName)
{
    WriteText(loginBranch, kLastServer, server);
    WriteText(loginBranch, kLastUser, userName);
    QStringList servers = ReadLoginSettings(loginBranch).servers;
    if (!ContainsServer(servers, server)) {
        servers.append(server);
        bool create = true;
        loginBranch.FindOrAdd(kServers, create)->WriteArray(servers);
    }
}

LoginSettings LoadLoginSettings()
{
    try {
        return ReadLoginSettings(*TZVSettings().LoadLogin());
    } catch (const Exception& error) {
        qCWarning(lcLogin).noquote() << "Cannot read the login settings:" << error.Message();
        return {};
    }
}

void SaveLastLogin(const QString& server, const QString& userName)
{
    try {
        TZVSettings settings;
        TRegItem root(QStringLiteral("settings"));
        TRegItem* branch = root.Add(settings.LoadLogin());
        RememberLogin(*branch, server, userName);
        settings.SaveChanged(root);
    } catch (const Exception& error) {
        qCWarning(lcLogin).noquote() << "Cannot remember the login:" << error.Message();
    }
}

} // namespace qor
