/*
 * Defines the tables for school classes and their contacts as version 1 of their own schema area.
 * They refer to units and users, so the migrations that create those tables have to run earlier.
 */
#include "ClassAdminSchema.h"

namespace qor {

namespace {

// The order counts, as class_contacts refers to school_classes. Its two-column key lets a user be
// a contact of a class just once.
const QStringList kClassAdminTables = {
    QStringLiteral("CREATE TABLE school_classes (class_id {id}, unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "name VARCHAR(50) NOT NULL, description VARCHAR(200) NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX school_classes_by_unit ON school_classes (unit_id)"),
    QStringLiteral("CREATE TABLE class_contacts (class_id INTEGER NOT NULL REFERENCES school_classes (class_id), "
                   "user_id INTEGER NOT NULL REFERENCES users (user_id), "
                   "description VARCHAR(50) NOT NULL DEFAULT '', comment TEXT NOT NULL DEFAULT '', "
                   "PRIMARY KEY (class_id, user_id))"),
};

} // namespace

QList<Migration> ClassAdminMigrations()
{
    return {{QString(kClassAdminSchemaArea), 1, QStringLiteral("school classes and their contact persons"),
             kClassAdminTables, {}}};
}

} // namespace qor
