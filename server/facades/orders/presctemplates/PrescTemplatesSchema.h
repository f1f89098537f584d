#pragma once

#include "Migrations.h"

#include <QList>
#include <QStringList>

namespace qor {

struct EditableColumn;
struct EditableTable;

inline constexpr auto kPrescTemplatesSchemaArea = QLatin1StringView("presctemplates");

// Template lists (user_id 0: common to all users) and their items: subgroups (folder) and
// templates, nested through parent_item_id (null: directly in the list).
const EditableTable& PrescTemplateListsTable();
// What the editions' template tables share: the lists' table, the items' first columns (ItemID,
// ListID, ParentItemID, Name, Folder) and the statements creating both with their indexes.
EditableTable TemplateListsTableNamed(const QString& table);
QList<EditableColumn> TemplateItemKeyColumns(const QString& listsTable);
QStringList TemplateTablesStatements(const EditableTable& lists, const EditableTable& items);
const EditableTable& PrescTemplateItemsTable();

QList<Migration> PrescTemplatesMigrations();

} // namespace qor
