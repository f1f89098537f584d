/*
 * Defines the tables that user administration adds beside the core users table: contact data with
 * login marks, and the pairs of users where one may see the other's private planner.
 */
#include "AdminUserStore.h"

namespace qor {

QList<Migration> AdminUserMigrations()
{
    // The user id is the primary key, so a user has at most one row. All other columns have
    // defaults: an insert that names just the user gives empty contact data and marks that are
    // false.
    return {{QString(kAdminUserSchemaArea), 1, QStringLiteral("users' contact data and login marks"),
             {QStringLiteral("CREATE TABLE user_properties ("
                             "user_id INTEGER PRIMARY KEY REFERENCES users (user_id), "
                             "phone_number VARCHAR(100) NOT NULL DEFAULT '', mobile_phone VARCHAR(100) NOT NULL DEFAULT '', "
                             "email VARCHAR(100) NOT NULL DEFAULT '', pager VARCHAR(100) NOT NULL DEFAULT '', "
                             "win_user BOOLEAN NOT NULL DEFAULT FALSE, pw_never_expires BOOLEAN NOT NULL DEFAULT FALSE, "
                             "pw_must_change BOOLEAN NOT NULL DEFAULT FALSE, sso BOOLEAN NOT NULL DEFAULT FALSE)")},
             {}},
            {QString(kAdminUserSchemaArea), 2, QStringLiteral("who may see a user's private planner"),
             {QStringLiteral("CREATE TABLE tm_private_access ("
                             "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                             "access_user_id INTEGER NOT NULL REFERENCES users (user_id), "
                             "PRIMARY KEY (user_id, access_user_id))")},
             {}}};
}

} // namespace qor
