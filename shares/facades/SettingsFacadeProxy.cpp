#include "SettingsFacadeProxy.h"

#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "SettingsFacade.h"

namespace qor {

namespace {

QString ScopeName(SettingsScope scope)
{
    return scope == SettingsScope::User ? QStringLiteral("User") : QStringLiteral("Common");
}

class SettingsFacadeProxy final : public ISettingsFacade {
public:
    // An unknown server name fails here, before any call.
    explicit SettingsFacadeProxy(const QString& serverName) : m_serverName(serverName) { CreateFacadeChannel(serverName); }

    std::optional<QByteArray> LoadSettings(const QString& ticket, SettingsScope scope, int ownerId,
                                           const QString& branch) override
    {
        return FacadeProxy::Call({m_serverName, ticket}, SettingsFacade::LoadSettings, ScopeName(scope), ownerId, branch);
    }

    void SaveSettings(const QString& ticket, SettingsScope scope, int ownerId, const QString& branch,
                      const QByteArray& blob) override
    {
        FacadeProxy::Call({m_serverName, ticket}, SettingsFacade::SaveSettings, ScopeName(scope), ownerId, branch, blob);
    }

private:
    QString m_serverName;
};

} // namespace

std::unique_ptr<ISettingsFacade> CoSettings::CreateRemote(const QString& serverName)
{
    return std::make_unique<SettingsFacadeProxy>(serverName);
}

} // namespace qor
