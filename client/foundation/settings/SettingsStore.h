#pragma once

#include "Registry.h"
#include "SettingsFacade.h"
#include "UserRec.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace qor {

class TRegItem;

// Keeps whole top-level branches of the settings tree in one place.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    // The stored branch named branchName, every item unchanged; nullptr when it was never saved.
    // Throws when the store cannot be read or holds something corrupt.
    virtual std::unique_ptr<TRegItem> LoadBranch(const QString& branchName) = 0;
    // Replaces the stored branch by this one. Throws, leaving the stored branch as it was, when it
    // cannot be written or the stored one is corrupt.
    virtual void SaveBranch(const TRegItem& branch) = 0;
};

// Where a top-level branch is kept, by its name (without regard to case):
//   "dbUser..."              UserDatabase: the user's settings in the database
//   "dbCommon..."            CommonDatabase: the unit's settings in the database
//   "User", "Login"          UserRegistry: the user's registry, key "\software\Kavlen\Qor\<name>"
//   "Common"                 MachineRegistry: the machine's registry, the same key
//   "IniUser", "IniCommon"   UserFile, CommonFile: "<name>.xml" in the user's or common data folder
enum class SettingsStoreKind { UserDatabase, CommonDatabase, UserRegistry, MachineRegistry, UserFile, CommonFile };

// nullopt for a name outside every store.
std::optional<SettingsStoreKind> StoreKindOf(const QString& branchName);

// Makes the store of a kind for the user record. Database stores need its server and ticket.
using SettingsStoreFactory = std::function<std::unique_ptr<ISettingsStore>(SettingsStoreKind, const TUserRec&)>;

// The stores this system uses: the settings facade on the record's server, the registry and
// the settings files. Throws ESettingsError for a database store without server or ticket.
std::unique_ptr<ISettingsStore> MakeSettingsStore(SettingsStoreKind kind, const TUserRec& userRec);

// Database branches through the settings facade of the user record's server: the user record's
// user (scope User) or unit (scope Common).
std::unique_ptr<ISettingsStore> MakeDatabaseSettingsStore(TUserRec userRec, SettingsScope scope);
// Each branch in the key "\software\Kavlen\Qor\<branch name>" of the registry.
std::unique_ptr<ISettingsStore> MakeRegistrySettingsStore(std::unique_ptr<Registry> registry);

// Who may read a settings file the store writes.
enum class SettingsFileAccess { OwnerOnly, ReadableByAll };
// One branch in one XML file, saved atomically; its folder is created when missing.
std::unique_ptr<ISettingsStore> MakeFileSettingsStore(QString fileName, SettingsFileAccess access);

} // namespace qor
