#pragma once

#include <QString>
#include <optional>

namespace qor {

class Database;

// Appends an entry to a received message's log, made now by the user data id (none: the
// server).
void AppendInLog(Database& database, int msgInId, std::optional<int> userDataId, const QString& code, const QString& comment);

} // namespace qor
