#pragma once

#include <QString>
#include <QStringList>

namespace qor {

class Database;

// Stores a string setting of the user below the branch "dbUser" (keyPath: the keys inside the
// branch, value name last) in the settings XML the client reads. Only a user without a stored
// "dbUser" branch gets it, so nothing the user saved is replaced; returns whether it was written.
bool AddDemoUserSetting(Database& database, int userId, const QStringList& keyPath, const QString& value);

} // namespace qor
