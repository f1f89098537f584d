#pragma once

namespace qor {

class CallContext;
class Database;

// What a handler needs of a journal type: the unit's access level (0-3) must reach it.
enum class JournalAccess { Read = 1, Write = 2, Sign = 3 };

// The unit's access level to the journal type, 0 to 3; 0 without an entry.
int JournalTypeAccessLevel(Database& database, int unitId, int journalTypeId);
bool IsUnitMember(Database& database, int userId, int unitId);
// The admin level of a session of the user at the unit (Session.h): the system administrator
// level for a system administrator, the unit level for an administrator of the unit, else none.
int AdminLevelOf(Database& database, int userId, int unitId);

// Checks for handlers on the caller's session; each raises FacadeError when the right is missing.
// 244 unless the caller is a member of the unit.
void RequireUnitMember(const CallContext& context, int unitId);
// 15, 242 or 243 (read, write, sign) unless the caller's unit has that access to the journal type.
void RequireJournalTypeAccess(const CallContext& context, int journalTypeId, JournalAccess need);
// 197 unless the session has an admin level.
void RequireAdminRights(const CallContext& context);
// 197 unless the caller is a system administrator.
void RequireSystemAdmin(const CallContext& context);

} // namespace qor
