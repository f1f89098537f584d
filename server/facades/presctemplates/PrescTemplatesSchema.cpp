/*
 * Describes the two tables of the prescription templates as column lists, each entry pairing a
 * database column with its data-set field, and builds the area's first migration from them.
 * Callers get the same descriptions by reference, so the SQL that creates a table and the code
 * that uses the description share one definition. A column changed here therefore also changes the
 * CREATE TABLE text of migration 1.
 */
#include "PrescTemplatesSchema.h"

#include "EditableTable.h"
#include "LookupRows.h"

namespace qor {

const EditableTable& PrescTemplateListsTable()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const EditableTable table = {
        QStringLiteral("presc_template_lists"),
        {{QStringLiteral("list_id"), IntegerField(QStringLiteral("ListID"))},
         {QStringLiteral("name"), TextField(QStringLiteral("Name"), 150), {}, true},
         {QStringLiteral("user_id"), IntegerField(QStringLiteral("UserID")), 0}}};
    return table;
}

const EditableTable& PrescTemplateItemsTable()
{
    // list_id carries a reference to the lists table, but parent_item_id carries none: the
    // description itself does not tie a parent to an existing item or to the same list.
    static const EditableTable table = {
        QStringLiteral("presc_template_items"),
        {{QStringLiteral("item_id"), IntegerField(QStringLiteral("ItemID"))},
         {QStringLiteral("list_id"), IntegerField(QStringLiteral("ListID")), {}, true,
          QStringLiteral("presc_template_lists (list_id)")},
         {QStringLiteral("parent_item_id"), IntegerField(QStringLiteral("ParentItemID"))},
         {QStringLiteral("name"), TextField(QStringLiteral("Name"), 150), {}, true},
         {QStringLiteral("folder"), BooleanField(QStringLiteral("Folder")), false},
         {QStringLiteral("npl_id"), TextField(QStringLiteral("NplID"), 40)},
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
         {QStringLiteral("iteration_interval_period"), TextField(QStringLiteral("IterationIntervalPeriod"), 1)},
         {QStringLiteral("strength_text"), TextField(QStringLiteral("StrengthText"), 100)},
         {QStringLiteral("quantity_text"), TextField(QStringLiteral("QuantityText"), 100)},
         {QStringLiteral("article"), MemoField(QStringLiteral("Article"))},
         {QStringLiteral("description"), MemoField(QStringLiteral("Description"))}}};
    return table;
}

QList<Migration> PrescTemplatesMigrations()
{
    // The order counts: the items table refers to the lists table and must come after it, and an
    // index needs its table first.
    const QStringList tables = {
        PrescTemplateListsTable().CreateTableStatement(),
        QStringLiteral("CREATE INDEX presc_template_lists_by_user ON presc_template_lists (user_id)"),
        PrescTemplateItemsTable().CreateTableStatement(),
        QStringLiteral("CREATE INDEX presc_template_items_by_list ON presc_template_items (list_id)"),
        QStringLiteral("CREATE INDEX presc_template_items_by_parent ON presc_template_items (parent_item_id)"),
    };
    // One step, number 1 of its area, runs all five statements.
    return {{QString(kPrescTemplatesSchemaArea), 1, QStringLiteral("prescription templates"), tables, {}}};
}

} // namespace qor
