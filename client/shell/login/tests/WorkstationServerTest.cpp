/*
 * Checks how the server and CA file of a workstation are settled from the machine registry and the
 * environment, and that the login settings take up the result. The first test runs a table of
 * cases through ReadWorkstationServer, with a registry file of its own for each. The second goes
 * through LoadLoginSettings, which takes no registry, so environment variables must point at
 * temporary folders before anything is written or loaded.
 */
#include "LoginSettings.h"
#include "Registry.h"
#include "ScopedEnv.h"
#include "WorkstationServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace qor {
namespace {

using Setting = std::optional<QByteArray>;

TEST(WorkstationServerTest, TheMachineRegistryNamesTheServerAndCaFileAndTheEnvironmentStandsInForThem)
{
    const struct {
        const char* name;
        const char* machineServer; // nullptr: not in the registry
        const char* machineCaFile;
        // std::nullopt means no variable, which differs from an empty one; both must let the
        // registry's value through.
        Setting environmentServer;
        Setting environmentCaFile;
        const char* server;
        const char* caFile;
    } cases[] = {
        {"nothing set", nullptr, nullptr, std::nullopt, std::nullopt, "", ""},
        {"the machine's", " https://qor.clinic:443 ", "/etc/qor/ca.pem", std::nullopt, std::nullopt, "https://qor.clinic:443",
         "/etc/qor/ca.pem"},
        {"the environment's over the machine's", "db1:7400", "/etc/qor/ca.pem", QByteArray("db2:7400"), QByteArray("/opt/ca.pem"),
         "db2:7400", "/opt/ca.pem"},
        {"an empty variable leaves the machine's", "db1:7400", nullptr, QByteArray(""), std::nullopt, "db1:7400", ""},
        {"the environment alone", nullptr, nullptr, QByteArray("db2:7400"), std::nullopt, "db2:7400", ""},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // A new folder for each case keeps values written for one row from showing up in the next.
        QTemporaryDir folder;
        Registry machine(folder.filePath("registry.xml"));
        const QString key = QString::fromLatin1(kWorkstationServerKey);
        if (item.machineServer)
            machine.WriteString(key, "Server", item.machineServer);
        if (item.machineCaFile)
            machine.WriteString(key, "CAFile", item.machineCaFile);
        test::ScopedEnv server("QOR_SERVER", item.environmentServer);
        test::ScopedEnv caFile("QOR_CA_FILE", item.environmentCaFile);
        const WorkstationServer configured = ReadWorkstationServer(machine);
        EXPECT_EQ(configured.server, item.server);
        EXPECT_EQ(configured.caFile, item.caFile);
        // The server alone decides this expectation; a CA file is not asked for.
        EXPECT_EQ(configured.Configured(), *item.server != '\0');
    }
}

TEST(WorkstationServerTest, AServerSetInTheMachineRegistryIsTheLoginsServer)
{
    QTemporaryDir home;
    QTemporaryDir machineFolders;
    test::ScopedEnv homeEnv("QOR_HOME", home.path().toUtf8());
    test::ScopedEnv machineEnv("XDG_CONFIG_DIRS", machineFolders.path().toUtf8());
    // A QOR_SERVER left over from the developer's shell would win over the registry value under
    // test.
    test::ScopedEnv server("QOR_SERVER", std::nullopt);
    Registry(RegistryRoot::LocalMachine)
        .WriteString(QString::fromLatin1(kWorkstationServerKey), "Server", "https://qor.clinic:443");
    // The saved login carries "embedded", which must become neither the preferred server nor a
    // choice; only the user name is expected back.
    SaveLastLogin("embedded", "anna");

    const LoginSettings settings = LoadLoginSettings();
    EXPECT_EQ(settings.PreferredServer(), "https://qor.clinic:443");
    EXPECT_EQ(settings.ServerChoices(), QStringList{"https://qor.clinic:443"});
    EXPECT_EQ(settings.lastUser, "anna");
}

} // namespace
} // namespace qor
