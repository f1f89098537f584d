#pragma once

#include "FacadeOp.h"

// The database branches of the settings tree (docs/protocol.md, SettingsFacade): one blob of
// zlib-compressed settings XML per scope ("User" or "Common"), owner and branch.
namespace qor {

// Whose settings branch: a user's, or a unit's common one.
enum class SettingsScope { User, Common };

// "User" or "Common".
template <>
struct FacadeCodec<SettingsScope> {
    static QString Name(SettingsScope scope)
    {
        return scope == SettingsScope::User ? QStringLiteral("User") : QStringLiteral("Common");
    }
    static QCborValue Encode(SettingsScope scope) { return Name(scope); }
    static SettingsScope Decode(const QCborArray& items, qsizetype index, FacadeItem role)
    {
        const QString name = ArgString(items, index, role);
        for (SettingsScope scope : {SettingsScope::User, SettingsScope::Common}) {
            if (name == Name(scope))
                return scope;
        }
        throw FacadeProtocolError(QStringLiteral("Facade argument %1 must be \"User\" or \"Common\"").arg(index));
    }
};

} // namespace qor

// Owner id 0 is the session's own user (User) or unit (Common); another owner needs
// administrator rights (server code 197).
namespace qor::SettingsFacade {

inline constexpr FacadeCoClass kCoClass{"SettingsFacade"};
using enum FacadeAccess;

// std::nullopt when the branch was never saved.
inline constexpr FacadeOp<std::optional<QByteArray>(SettingsScope scope, int ownerId, QString branch)> LoadSettings{
    kCoClass, "LoadSettings", Read};
inline constexpr FacadeOp<void(SettingsScope scope, int ownerId, QString branch, QByteArray blob)> SaveSettings{kCoClass,
                                                                                                                "SaveSettings",
                                                                                                                Write};

inline constexpr FacadeOperationInfo kOperations[] = {LoadSettings, SaveSettings};

} // namespace qor::SettingsFacade
