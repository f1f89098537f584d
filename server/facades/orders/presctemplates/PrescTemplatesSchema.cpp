/*
 * Describes the list and item tables of prescription templates and turns both descriptions into
 * the statements of one migration. Helpers that take a table name build the list table and the
 * leading item columns, so another pair of tables can share the same layout. Each finished
 * description is built once and handed out by reference, so the migration and whoever else asks
 * for it work from the same object.
 */
#include "PrescTemplatesSchema.h"

#include "EditableTable.h"
#include "LookupRows.h"

namespace qor {

// Just the table name varies. The 0 at user_id is the owner value that marks a list as common to
// all users.
EditableTable TemplateListsTableNamed(const QString& table)
{
    return {table,
            {{QStringLiteral("list_id"), IntegerField(QStringLiteral("ListID"))},
             {QStringLiteral("name"), TextField(QStringLiteral("Name"), 150), {}, true},
             {QStringLiteral("user_id"), IntegerField(QStringLiteral("UserID")), 0}}};
}

// The lists' table goes into the reference of list_id: "presc_template_lists" gives
// "presc_template_lists (list_id)". Nothing similar stands at parent_item_id, so this description
// does not tie a parent to an existing item.
QList<EditableColumn> TemplateItemKeyColumns(const QString& listsTable)
{
    return {
        {QStringLiteral("item_id"), IntegerField(QStringLiteral("ItemID"))},
        {QStringLiteral("list_id"), IntegerField(QStringLiteral("ListID")), {}, true, listsTable + QStringLiteral(" (list_id)")},
        {QStringLiteral("parent_item_id"), IntegerField(QStringLiteral("ParentItemID"))},
        {QStringLiteral("name"), TextField(QStringLiteral("Name"), 150), {}, true},
        {QStringLiteral("folder"), BooleanField(QStringLiteral("Folder")), false}};
}

// The lists' table comes before the items' table, which refers to it, and each index follows the
// table it covers. Both places of %1 take the table name, as in "presc_template_items_by_list ON
// presc_template_items", so index names of different table pairs do not collide.
QStringList TemplateTablesStatements(const EditableTable& lists, const EditableTable& items)
{
    return {
        lists.CreateTableStatement(),
        QStringLiteral("CREATE INDEX %1_by_user ON %1 (user_id)").arg(lists.table),
        items.CreateTableStatement(),
        QStringLiteral("CREATE INDEX %1_by_list ON %1 (list_id)").arg(items.table),
        QStringLiteral("CREATE INDEX %1_by_parent ON %1 (parent_item_id)").arg(items.table),
    };
}

// Built on the first call and kept until the program ends, so callers may hold the reference.
const EditableTable& PrescTemplateListsTable()
{
    static const EditableTable table = TemplateListsTableNamed(QStringLiteral("presc_template_lists"));
    return table;
}

const EditableTable& PrescTemplateItemsTable()
{
    // The name given to the key columns must stay the one used in PrescTemplateListsTable, or
    // list_id would refer to another table.
    static const EditableTable table = {
        QStringLiteral("presc_template_items"),
        TemplateItemKeyColumns(QStringLiteral("presc_template_lists")) +
            QList<EditableColumn>{{QStringLiteral("npl_id"), TextField(QStringLiteral("NplID"), 40)},
                                  {QStringLiteral("drug_id"), TextField(QStringLiteral("DrugID"), 40)},
                                  {QStringLiteral("drug_name"), TextField(QStringLiteral("DrugName"), 200)},
                                  {QStringLiteral("strength"), TextField(QStringLiteral("Strength"), 100)},
                                  {QStringLiteral("form"), TextField(QStringLiteral("Form"), 100)},
                                  {QStringLiteral("dosage"), MemoField(QStringLiteral("Dosage"))},
                                  {QStringLiteral("short_dosage"), TextField(QStringLiteral("ShortDosage"), 100)},
                                  {QStringLiteral("when_necessary"), BooleanField(QStringLiteral("WhenNecessary")), false},
                                  {QStringLiteral("atc_code"), TextField(QStringLiteral("AtcCode"), 20)},
                                  {QStringLiteral("start_package"), BooleanField(QStringLiteral("StartPackage")), false},
                                  {QStringLiteral("substitute"), BooleanField(QStringLiteral("Substitute")), false},
                                  {QStringLiteral("iteration"), IntegerField(QStringLiteral("Iteration"))},
                                  {QStringLiteral("iteration_interval"), IntegerField(QStringLiteral("IterationInterval"))},
                                  {QStringLiteral("iteration_interval_period"),
                                   TextField(QStringLiteral("IterationIntervalPeriod"), 1)},
                                  {QStringLiteral("strength_text"), TextField(QStringLiteral("StrengthText"), 100)},
                                  {QStringLiteral("quantity_text"), TextField(QStringLiteral("QuantityText"), 100)},
                                  {QStringLiteral("article"), MemoField(QStringLiteral("Article"))},
                                  {QStringLiteral("description"), MemoField(QStringLiteral("Description"))}}};
    return table;
}

QList<Migration> PrescTemplatesMigrations()
{
    // The statements are generated from the current descriptions, so editing a column above also
    // changes what version 1 creates.
    return {{QString(kPrescTemplatesSchemaArea),
             1,
             QStringLiteral("prescription templates"),
             TemplateTablesStatements(PrescTemplateListsTable(), PrescTemplateItemsTable()),
             {}}};
}

} // namespace qor
