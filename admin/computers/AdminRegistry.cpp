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

namespace {

// Writes the embedded server into a computers key never written, so that a change of the list
// keeps what the root showed.
void RegisterDefaultComputers()
{
    if (!UserRegistry().KeyExists(kComputersKey))
        AddRegisteredComputer(QString(kEmbeddedComputer));
}

} // namespace

void RemoveRegisteredComputer(const QString& name)
{
    RegisterDefaultComputers();
    UserRegistry().DeleteValue(kComputersKey, name);
}

QStringList ListedComputers()
{
    if (!UserRegistry().KeyExists(kComputersKey))
        return {QString(kEmbeddedComputer)};
    return RegisteredComputers();
}

void AddListedComputer(const QString& name)
{
    RegisterDefaultComputers();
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
