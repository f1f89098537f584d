#pragma once

#include "SettingsStore.h"
#include "UserRec.h"

#include <QString>
#include <memory>

namespace qor {

class TRegItem;

// The settings of a session, kept in the stores SettingsStore.h names by the first part of a
// path. Errors throw ESettingsError, or the store's own error (registry, facade).
class TZVSettings {
public:
    explicit TZVSettings(SettingsStoreFactory storeFactory = MakeSettingsStore);
    static std::unique_ptr<TZVSettings> Create(SettingsStoreFactory storeFactory = MakeSettingsStore);

    // The user record of every database access; set it before the first one.
    void SetUserRec(const TUserRec& userRec);
    const TUserRec& UserRec() const { return m_userRec; }

    // The root "settings" with the branches dbUser, dbCommon, User, Common, IniUser and IniCommon
    // in this order, a branch never saved as an empty key; everything unchanged.
    std::unique_ptr<TRegItem> LoadAll();
    // The "Login" branch, which LoadAll leaves out: the login reads it before a user is known.
    std::unique_ptr<TRegItem> LoadLogin();

    // A copy of the item at path ("dbUser\Module\miLab"), unchanged; with wrapInRoot as the only
    // child of a new root "settings". nullptr when the path is missing; LoadOrThrow throws when a
    // store fails, Load logs the failure and gives nullptr.
    std::unique_ptr<TRegItem> LoadOrThrow(const QString& path, bool wrapInRoot = false);
    std::unique_ptr<TRegItem> Load(const QString& path, bool wrapInRoot = false);

    // Writes every changed top-level branch of tree to its store, in place of the stored one,
    // and marks it unchanged; unchanged branches are not written. Every changed branch must
    // belong to a store, or nothing is written. When a write fails, the branches written so far
    // are unchanged and the rest keep their flags.
    void SaveChanged(TRegItem& tree);

    // Writes item, which must stand below a database branch of a tree whose root is
    // "settings", into the stored branch at its path, keeping the rest of the stored branch;
    // then marks it unchanged.
    void SaveItemToDb(TRegItem& item);

private:
    std::unique_ptr<ISettingsStore> StoreOf(const QString& branchName) const;
    // An unchanged empty key when the branch was never saved.
    std::unique_ptr<TRegItem> LoadBranch(const QString& branchName) const;

    SettingsStoreFactory m_storeFactory;
    TUserRec m_userRec;
};

// The item at path of another user's or unit's database settings (the record's userId and
// unitId, 0 for the ticket's own), read through a store of its own; see TZVSettings::Load.
// nullptr when the path is missing. The server refuses another owner unless the session's user
// administers it (EOleException); a path outside the database branches throws ESettingsError.
std::unique_ptr<TRegItem> LoadSettings(const TUserRec& userRec, const QString& path, bool withRoot = false,
                                       const SettingsStoreFactory& storeFactory = MakeSettingsStore);

} // namespace qor
