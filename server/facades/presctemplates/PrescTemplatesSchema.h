#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

struct EditableTable;

inline constexpr auto kPrescTemplatesSchemaArea = QLatin1StringView("presctemplates");

// Template lists (user_id 0: common to all users) and their items: subgroups (folder) and
// templates, nested through parent_item_id (null: directly in the list).
const EditableTable& PrescTemplateListsTable();
const EditableTable& PrescTemplateItemsTable();

QList<Migration> PrescTemplatesMigrations();

} // namespace qor
