/*
 * Reads the workstation's server and CA file from the machine's registry and lets the environment
 * override each of them on its own. Values are trimmed, so one of blanks only counts as not set.
 */
#include "WorkstationServer.h"

#include "Error.h"
#include "Registry.h"

#include <QLoggingCategory>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcWorkstation, "qor.login")

QString EnvironmentOr(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable).trimmed();
    return value.isEmpty() ? fallback : value;
}

WorkstationServer FromEnvironment(WorkstationServer machine)
{
    return {EnvironmentOr("QOR_SERVER", machine.server), EnvironmentOr("QOR_CA_FILE", machine.caFile)};
}

} // namespace

WorkstationServer ReadWorkstationServer(const Registry& machine)
{
    const QString key = QString::fromLatin1(kWorkstationServerKey);
    const auto text = [&](const char* name) {
        return machine.ReadString(key, QString::fromLatin1(name)).value_or(QString()).trimmed();
    };
    return FromEnvironment({text("Server"), text("CAFile")});
}

WorkstationServer ConfiguredWorkstationServer()
{
    try {
        return ReadWorkstationServer(Registry(RegistryRoot::LocalMachine));
    } catch (const Exception& error) {
        qCWarning(lcWorkstation).noquote() << "Cannot read the workstation's server:" << error.Message();
        // With an empty machine record as the fallback, the environment variables still take
        // effect when the registry cannot be read.
        return FromEnvironment({});
    }
}

} // namespace qor
