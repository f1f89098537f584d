#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

class Dispatcher;

inline constexpr auto kSettingsSchemaArea = QLatin1StringView("settings");
// What one owner (a user or a unit of a scope) may keep: branches, and bytes per blob.
inline constexpr int kMaxSettingsBranches = 100;
inline constexpr qsizetype kMaxSettingsBlobSize = 4 * 1024 * 1024;
// The table of settings branches: one blob per scope, owner and branch.
QList<Migration> SettingsMigrations();

// The co-class "SettingsFacade": the database branches of the settings tree, each a blob of
// zlib-compressed XML that the server keeps as given.
//   LoadSettings (ticket, scope, owner id, branch) -> the blob, or null when none is stored.
//   SaveSettings (ticket, scope, owner id, branch, blob) stores the blob in place of the old one.
// Scope "User" belongs to a user, "Common" to a unit; owner id 0 is the session's own user or
// unit. The branch is a top-level name: "dbUser..." for scope User, "dbCommon..." for Common,
// letters, digits and '_' (compared without regard to case). A blob that is not one complete
// zlib stream is refused with FacadeProtocolError, as are an unknown scope, a malformed branch,
// a blob over kMaxSettingsBlobSize and a new branch of an owner with kMaxSettingsBranches.
// Another user's branches are open to a system administrator and to an administrator of the
// session's unit when that user is a member of it; another unit's to a system administrator and
// an administrator of that unit; everyone else gets 197. The same rule holds for reading and
// writing, so every user may write their own branches and their own unit's common ones.
void RegisterSettingsFacade(Dispatcher& dispatcher);

} // namespace qor
