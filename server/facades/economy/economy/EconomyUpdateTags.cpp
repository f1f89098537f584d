/*
 * Gives economy catalogue rows a text tag made of a letter for their table and their key, such as
 * M12 for module 12. The migration adds the tag columns and numbers the rows already there; later
 * the same numbering statement fills tags that are still empty, for one edited table or for all.
 * Two maps drive this, one with the letters and one with the key columns, and they must name the
 * same tables.
 */
#include "EconomyUpdateTags.h"

#include "CallContext.h"
#include "Database.h"
#include "EconomyStore.h"
#include "LookupRows.h"
#include "SqlQuery.h"

#include <QHash>

namespace qor {

namespace {

// The letter before the key of each tagged table's rows; items and payment items keep theirs.
const QHash<QString, QString>& TagLetters()
{
    // The letter keeps tags of different tables apart: module 5 is M5 and article 5 is A5. A table
    // missing here but present in KeyColumns would get tags of the bare number.
    static const QHash<QString, QString> letters = {
        {QStringLiteral("ec_modules"), QStringLiteral("M")},
        {QStringLiteral("ec_item_types"), QStringLiteral("T")},
        {QStringLiteral("ec_articles"), QStringLiteral("A")},
        {QStringLiteral("ec_structure_articles"), QStringLiteral("S")},
        {QStringLiteral("ec_categories"), QStringLiteral("C")},
        {QStringLiteral("ec_reports"), QStringLiteral("R")},
        {QStringLiteral("ec_price_levels"), QStringLiteral("L")},
        {QStringLiteral("ec_fee_calculates"), QStringLiteral("F")},
        {QStringLiteral("ec_summation_types"), QStringLiteral("U")},
    };
    return letters;
}

// Decides which tables are tagged. An entry added here also adds an ALTER TABLE to the statements
// of EconomyUpdateTagMigration.
const QHash<QString, QString>& KeyColumns()
{
    static const QHash<QString, QString> keys = {
        {QStringLiteral("ec_modules"), QStringLiteral("ec_module_id")},
        {QStringLiteral("ec_item_types"), QStringLiteral("ec_item_type_id")},
        {QStringLiteral("ec_articles"), QStringLiteral("ec_article_id")},
        {QStringLiteral("ec_structure_articles"), QStringLiteral("ec_structure_article_id")},
        {QStringLiteral("ec_categories"), QStringLiteral("ec_category_id")},
        {QStringLiteral("ec_reports"), QStringLiteral("ec_report_id")},
        {QStringLiteral("ec_price_levels"), QStringLiteral("ec_price_level_id")},
        {QStringLiteral("ec_fee_calculates"), QStringLiteral("ec_fee_calculate_id")},
        {QStringLiteral("ec_summation_types"), QStringLiteral("ec_summation_type_id")},
    };
    return keys;
}

// Touches only rows whose tag is empty, so tags already set are kept and the statement can be run
// again at any time.
QString NumberingStatement(const QString& table, const QString& keyColumn)
{
    return QStringLiteral("UPDATE %1 SET tag = '%2' || CAST(%3 AS VARCHAR(20)) WHERE tag = ''")
        .arg(table, TagLetters().value(table), keyColumn);
}

QStringList TagStatements()
{
    QStringList statements;
    // The order of tables in a QHash is not fixed, which does no harm as tables do not depend on
    // each other. Within one table the column must be added before it is numbered.
    for (auto table = KeyColumns().constBegin(); table != KeyColumns().constEnd(); ++table) {
        statements.append(QStringLiteral("ALTER TABLE %1 ADD COLUMN tag VARCHAR(50) NOT NULL DEFAULT ''").arg(table.key()));
        statements.append(NumberingStatement(table.key(), table.value()));
    }
    // Existing fee calculations get no indicator and count as active.
    statements.append(QStringLiteral("ALTER TABLE ec_fee_calculates ADD COLUMN indicator INTEGER"));
    statements.append(QStringLiteral("ALTER TABLE ec_fee_calculates ADD COLUMN active BOOLEAN NOT NULL DEFAULT TRUE"));
    return statements;
}

} // namespace

Migration EconomyUpdateTagMigration()
{
    return {QString(kEconomySchemaArea),
            kEconomyUpdateTagVersion,
            QStringLiteral("tags of the economy modules and of their catalogue rows for economy updates; the "
                           "indicator and active flag of fee calculations"),
            TagStatements(),
            {}};
}

// The length of 50 matches the VARCHAR(50) of the tag columns.
EditableColumn TagColumn()
{
    return {QStringLiteral("tag"), TextField(QStringLiteral("Tag"), 50), QString()};
}

// Meant for after rows of the table were saved with an empty tag. A table without a letter is left
// alone.
void NumberEmptyTags(CallContext& context, const EditableTable& table)
{
    if (TagLetters().contains(table.table))
        SqlQuery(context.Db(), NumberingStatement(table.table, table.columns.first().column)).Exec();
}

// Does the same for all tagged tables, and needs only a database, no caller.
void NumberEveryEmptyTag(Database& database)
{
    for (auto table = KeyColumns().constBegin(); table != KeyColumns().constEnd(); ++table)
        SqlQuery(database, NumberingStatement(table.key(), table.value())).Exec();
}

} // namespace qor
