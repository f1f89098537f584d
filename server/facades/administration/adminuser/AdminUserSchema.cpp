/*
 * Defines the tables and columns that user administration adds beside the users table, as three
 * numbered migrations of one schema area. The second alters the table that the first creates, so
 * they have to be applied in the order of their numbers.
 */
#include "AdminUserStore.h"

namespace qor {

QList<Migration> AdminUserMigrations()
{
    // In tm_private_access the key is the pair, so a grant exists once at most, and it has a
    // direction: (5, 7) and (7, 5) are two separate rows. The password_changed column has no
    // default, so rows that exist when it is added hold NULL.
    return {{QString(kAdminUserSchemaArea),
             1,
             QStringLiteral("users' contact data and login marks"),
             {QStringLiteral("CREATE TABLE user_properties ("
                             "user_id INTEGER PRIMARY KEY REFERENCES users (user_id), "
                             "phone_number VARCHAR(100) NOT NULL DEFAULT '', mobile_phone VARCHAR(100) NOT NULL DEFAULT '', "
                             "email VARCHAR(100) NOT NULL DEFAULT '', pager VARCHAR(100) NOT NULL DEFAULT '', "
                             "win_user BOOLEAN NOT NULL DEFAULT FALSE, pw_never_expires BOOLEAN NOT NULL DEFAULT FALSE, "
                             "pw_must_change BOOLEAN NOT NULL DEFAULT FALSE, sso BOOLEAN NOT NULL DEFAULT FALSE)")},
             {}},
            // When the password was last set, in milliseconds since 1970 UTC; none before that.
            {QString(kAdminUserSchemaArea),
             2,
             QStringLiteral("the age of a user's password"),
             {QStringLiteral("ALTER TABLE user_properties ADD COLUMN password_changed BIGINT")},
             {}},
            {QString(kAdminUserSchemaArea),
             3,
             QStringLiteral("who may see a user's private planner"),
             {QStringLiteral("CREATE TABLE tm_private_access ("
                             "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                             "access_user_id INTEGER NOT NULL REFERENCES users (user_id), "
                             "PRIMARY KEY (user_id, access_user_id))")},
             {}}};
}

} // namespace qor
