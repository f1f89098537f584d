#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace qor {

// Whose settings branch: a user's, or a unit's common one.
enum class SettingsScope { User, Common };

// The database branches of the settings tree ("dbUser...", "dbCommon..."), each a blob of
// zlib-compressed XML. Owner id 0 is the session's own user (User) or unit (Common); another
// owner needs administrator rights (server code 197).
class ISettingsFacade {
public:
    virtual ~ISettingsFacade() = default;

    // nullopt when the branch was never saved.
    virtual std::optional<QByteArray> LoadSettings(const QString& ticket, SettingsScope scope, int ownerId,
                                                   const QString& branch) = 0;
    virtual void SaveSettings(const QString& ticket, SettingsScope scope, int ownerId, const QString& branch,
                              const QByteArray& blob) = 0;
};

class CoSettings {
public:
    // The settings facade of the server with that name (FacadeConnections.h).
    static std::unique_ptr<ISettingsFacade> CreateRemote(const QString& serverName);
};

} // namespace qor
