#pragma once

#include <QList>
#include <QString>

namespace qor {

class CallContext;
class Database;
enum class FacadeCaller;

// What a handler needs of a journal type: the caller's access (0-3) must reach it. The access
// types of the access levels are the same numbers: 1 read, 2 delegated write (write, not sign:
// the entries wait for a user with write to sign them), 3 write (and sign).
enum class JournalAccess { Read = 1, Write = 2, Sign = 3 };

// The unit's own access level to the journal type, 0 to 3; 0 without an entry.
int JournalTypeAccessLevel(Database& database, int unitId, int journalTypeId);
// The user's access to the journal type at the unit, 0 to 3: 0 unless the unit has the type
// (its own level above 0); then the highest access type of the user's access levels that name
// the type, or the unit's own level for a user in none of them.
int UserJournalTypeAccess(Database& database, int userId, int unitId, int journalTypeId);
// UserJournalTypeAccess as an SQL expression over the journal_type_access row of the alias, for
// the user whose id the SQL expression userId gives (a placeholder or a column).
QString UserJournalTypeAccessSql(const QString& accessAlias, const QString& userId);
bool IsUnitMember(Database& database, int userId, int unitId);
// The admin level of a session of the user at the unit (Session.h): the system administrator
// level for a system administrator, the unit level for an administrator of the unit, else none.
int AdminLevelOf(Database& database, int userId, int unitId);

// Checks for handlers on the caller's session; each raises FacadeError when the right is missing.
// Those of a right to rows (all but RequireAdminRights) note the check in the context
// (CallContext::NoteRightsChecked).
// 244 unless the caller is a member of the unit.
void RequireUnitMember(const CallContext& context, int unitId);
// 15, 242 or 243 (read, write, sign) unless the caller has that access to the journal type at
// the session's unit (UserJournalTypeAccess).
void RequireJournalTypeAccess(const CallContext& context, int journalTypeId, JournalAccess need);
// 15, 242 or 243 unless the caller has that access, at the session's unit, to a journal type
// offering one of the modules (journal_type_modules): the highest of them counts, none when no
// type of the unit offers one.
void RequireModuleAccess(const CallContext& context, const QList<int>& moduleIds, JournalAccess need);
// 197 unless the session has an admin level.
void RequireAdminRights(const CallContext& context);
// 197 unless the caller is a system administrator.
void RequireSystemAdmin(const CallContext& context);
// 197 without an admin level; 1029 for a unit administrator and another unit than his session's.
void RequireUnitAdministered(const CallContext& context, int unitId);

// The dispatcher's check of the session against who may call the operation, before its handler:
// 197 for an administrator's operation without the admin level it needs. Notes no check of rows.
void RequireCaller(const CallContext& context, FacadeCaller caller);

} // namespace qor
