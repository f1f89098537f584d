#include "AdminRegistry.h"

#include "Registry.h"

namespace qor {

namespace {

Registry UserRegistry()
{
    return Registry(RegistryRoot::CurrentUser);
}

} // namespace

QStringList RegisteredComputers()
{
    return UserRegistry().GetValueNames(kComputersKey);
}

void AddRegisteredComputer(const QString& name)
{
    UserRegistry().WriteBool(kComputersKey, name, true);
}

void RemoveRegisteredComputer(const QString& name)
{
    Registry registry = UserRegistry();
    if (registry.KeyExists(kComputersKey))
        registry.DeleteValue(kComputersKey, name);
}

QStringList ListedComputers()
{
    const QStringList registered = RegisteredComputers();
    return registered.isEmpty() ? QStringList{QString(kEmbeddedComputer)} : registered;
}

void AddListedComputer(const QString& name)
{
    if (RegisteredComputers().isEmpty())
        for (const QString& listed : ListedComputers())
            AddRegisteredComputer(listed);
    AddRegisteredComputer(name);
}

std::optional<bool> StoredWinLogin()
{
    return UserRegistry().ReadBool(kLoginKey, kWinLoginValue);
}

void StoreWinLogin(bool winLogin)
{
    UserRegistry().WriteBool(kLoginKey, kWinLoginValue, winLogin);
}

} // namespace qor
