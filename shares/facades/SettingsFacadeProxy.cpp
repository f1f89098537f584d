#include "SettingsFacadeProxy.h"

#include "FacadeProxy.h"
#include "FacadeWire.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("SettingsFacade");

QString ScopeName(SettingsScope scope)
{
    return scope == SettingsScope::User ? QStringLiteral("User") : QStringLiteral("Common");
}

class SettingsFacadeProxy final : public ISettingsFacade {
public:
    explicit SettingsFacadeProxy(const QString& serverName) : m_proxy(kCoClass, serverName) {}

    std::optional<QByteArray> LoadSettings(const QString& ticket, SettingsScope scope, int ownerId,
                                           const QString& branch) override
    {
        const QCborArray results =
            m_proxy.Invoke(QStringLiteral("LoadSettings"), {ticket, ScopeName(scope), ownerId, branch});
        if (results.at(0).isNull())
            return std::nullopt;
        return ArgBytes(results, 0, FacadeItem::Result);
    }

    void SaveSettings(const QString& ticket, SettingsScope scope, int ownerId, const QString& branch,
                      const QByteArray& blob) override
    {
        m_proxy.Invoke(QStringLiteral("SaveSettings"), {ticket, ScopeName(scope), ownerId, branch, blob});
    }

private:
    FacadeProxy m_proxy;
};

} // namespace

std::unique_ptr<ISettingsFacade> CoSettings::CreateRemote(const QString& serverName)
{
    return std::make_unique<SettingsFacadeProxy>(serverName);
}

} // namespace qor
