#pragma once

namespace qor {

class Database;

// The login marks of a user (user_properties) as a password login meets them: 192 while the user
// must change the password, 193 once it is older than the password policy's maximum age (unless
// it never expires or the user logs in through Windows). A user without properties has no marks.
void RequireLoginMarksMet(Database& database, int userId);

// A password the user chose: the must-change mark goes and its age starts now.
void RecordPasswordChange(Database& database, int userId);

// A password an administrator set: its age starts now, the marks stay as the administrator left them.
void RecordPasswordSet(Database& database, int userId);

} // namespace qor
