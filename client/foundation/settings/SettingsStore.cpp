#include "SettingsStore.h"

#include "AppFolders.h"
#include "SettingsValues.h"

namespace qor {
namespace {

struct NamedStore {
    QLatin1StringView name;
    SettingsStoreKind kind;
};

constexpr NamedStore kNamedStores[] = {
    {QLatin1StringView("User"), SettingsStoreKind::UserRegistry},
    {QLatin1StringView("Login"), SettingsStoreKind::UserRegistry},
    {QLatin1StringView("Common"), SettingsStoreKind::MachineRegistry},
    {QLatin1StringView("IniUser"), SettingsStoreKind::UserFile},
    {QLatin1StringView("IniCommon"), SettingsStoreKind::CommonFile},
};

std::unique_ptr<ISettingsStore> DatabaseStore(const TUserRec& userRec, SettingsScope scope)
{
    if (userRec.server.isEmpty() || userRec.ticket.isEmpty())
        throw ESettingsError(QStringLiteral("The database settings need a user record with server and ticket"));
    return MakeDatabaseSettingsStore(userRec, scope);
}

} // namespace

std::optional<SettingsStoreKind> StoreKindOf(const QString& branchName)
{
    if (branchName.startsWith(QLatin1StringView("dbUser"), Qt::CaseInsensitive))
        return SettingsStoreKind::UserDatabase;
    if (branchName.startsWith(QLatin1StringView("dbCommon"), Qt::CaseInsensitive))
        return SettingsStoreKind::CommonDatabase;
    for (const NamedStore& store : kNamedStores) {
        if (branchName.compare(store.name, Qt::CaseInsensitive) == 0)
            return store.kind;
    }
    return std::nullopt;
}

std::unique_ptr<ISettingsStore> MakeSettingsStore(SettingsStoreKind kind, const TUserRec& userRec)
{
    switch (kind) {
    case SettingsStoreKind::UserDatabase:
        return DatabaseStore(userRec, SettingsScope::User);
    case SettingsStoreKind::CommonDatabase:
        return DatabaseStore(userRec, SettingsScope::Common);
    case SettingsStoreKind::UserRegistry:
        return MakeRegistrySettingsStore(std::make_unique<Registry>(RegistryRoot::CurrentUser));
    case SettingsStoreKind::MachineRegistry:
        return MakeRegistrySettingsStore(std::make_unique<Registry>(RegistryRoot::LocalMachine));
    case SettingsStoreKind::UserFile:
        return MakeFileSettingsStore(GetUserAppDataDir() + QStringLiteral("IniUser.xml"), SettingsFileAccess::OwnerOnly);
    case SettingsStoreKind::CommonFile:
        return MakeFileSettingsStore(GetCommonAppDataDir() + QStringLiteral("IniCommon.xml"), SettingsFileAccess::ReadableByAll);
    }
    throw ESettingsError(QStringLiteral("Unknown settings store %1").arg(int(kind)));
}

} // namespace qor
