/*
 * Turns the "Login" settings branch into a LoginSettings value and notes a finished login back in
 * it. ReadLoginSettings and RememberLogin work on a branch already in memory; LoadLoginSettings
 * and SaveLastLogin wrap them with the settings stores and log an Exception instead of passing it
 * on. The workstation's server is not part of the branch: LoadLoginSettings adds it from the
 * machine's configuration. ServerChoices and PreferredServer then derive the dialog's list and its
 * first choice from those fields.
 */
#include "LoginSettings.h"

#include "Error.h"
#include "RegItem.h"
#include "WorkstationServer.h"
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
    // Text that is no integer leaves isNumber false and goes to the comparison: "-1" gives true,
    // "0" false, "True" true, and "yes" or an absent item false.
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

bool IsEmbeddedServer(const QString& server)
{
    const QString embedded = QString::fromLatin1(kEmbeddedServerName);
    // The colon must follow the name directly: "Embedded:/tmp/start.db" counts as embedded, a host
    // called "embedded2:7400" does not.
    return server.compare(embedded, Qt::CaseInsensitive) == 0 ||
           server.startsWith(embedded + QLatin1Char(':'), Qt::CaseInsensitive);
}

} // namespace

QStringList LoginSettings::ServerChoices() const
{
    const bool withEmbedded = workstationServer.isEmpty();
    QStringList choices{withEmbedded ? QString::fromLatin1(kEmbeddedServerName) : workstationServer};
    // The first choice is already in the list, so a stored "EMBEDDED" or a second spelling of the
    // workstation's server is dropped as a duplicate. lastServer is tried last, as the stored list
    // need not contain it.
    for (const QString& server : servers + QStringList{lastServer}) {
        if (!server.isEmpty() && !ContainsServer(choices, server) && (withEmbedded || !IsEmbeddedServer(server)))
            choices.append(server);
    }
    return choices;
}

QString LoginSettings::PreferredServer() const
{
    if (!workstationServer.isEmpty())
        return workstationServer;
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
    // Reading the list back gives it trimmed and without blank entries. It is written only for a
    // new server, so after "db1:7400" a login to "DB1:7400" changes LastServer but leaves the list
    // as it was.
    QStringList servers = ReadLoginSettings(loginBranch).servers;
    if (!ContainsServer(servers, server)) {
        servers.append(server);
        bool create = true;
        loginBranch.FindOrAdd(kServers, create)->WriteArray(servers);
    }
}

LoginSettings LoadLoginSettings()
{
    LoginSettings settings;
    try {
        settings = ReadLoginSettings(*TZVSettings().LoadLogin());
    } catch (const Exception& error) {
        qCWarning(lcLogin).noquote() << "Cannot read the login settings:" << error.Message();
    }
    // Outside the try block, so the workstation's server is set even when the user's own settings
    // could not be read.
    settings.workstationServer = ConfiguredWorkstationServer().server;
    return settings;
}

void SaveLastLogin(const QString& server, const QString& userName)
{
    try {
        TZVSettings settings;
        TRegItem root(QStringLiteral("settings"));
        // Add takes the loaded branch into root, and the pointer it gives is good only while root
        // lives. RememberLogin changes the branch in place, so SaveChanged finds the changes in
        // the tree under root.
        TRegItem* branch = root.Add(settings.LoadLogin());
        RememberLogin(*branch, server, userName);
        settings.SaveChanged(root);
    } catch (const Exception& error) {
        qCWarning(lcLogin).noquote() << "Cannot remember the login:" << error.Message();
    }
}

} // namespace qor
