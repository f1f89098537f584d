/*
 * Gives the one migration that creates the to-do tables. They refer to users, patients and
 * journal_types, which come from other areas' migrations.
 */
#include "ToDoStore.h"

namespace qor {

QList<Migration> ToDoMigrations()
{
    return {{QString(kToDoSchemaArea),
             1,
             QStringLiteral("to-do items, their links and categories"),
             {QStringLiteral("CREATE TABLE todo_categories (category_id {id}, "
                             "owner INTEGER NOT NULL REFERENCES users (user_id), category_name VARCHAR(50) NOT NULL)"),
              QStringLiteral("CREATE TABLE todo_items (todo_id {id}, owner INTEGER NOT NULL REFERENCES users (user_id), "
                             "created_date BIGINT NOT NULL, subject VARCHAR(50) NOT NULL, description TEXT NOT NULL, "
                             "start_date BIGINT, due_date BIGINT, done_date BIGINT, priority CHAR(1) NOT NULL, "
                             "category_id INTEGER REFERENCES todo_categories (category_id), "
                             "patient_id INTEGER REFERENCES patients (patient_id))"),
              QStringLiteral("CREATE INDEX todo_items_by_owner ON todo_items (owner, patient_id)"),
              QStringLiteral("CREATE TABLE todo_links (todo_id INTEGER NOT NULL REFERENCES todo_items (todo_id), "
                             "sort_order INTEGER NOT NULL, journal_type_id INTEGER NOT NULL "
                             "REFERENCES journal_types (journal_type_id), data_row_id INTEGER, module_id INTEGER NOT NULL, "
                             "PRIMARY KEY (todo_id, sort_order))")},
             {}}};
}

} // namespace qor
